#pragma once

#include "engine/widgets/Image.h"

namespace hearthside {

/// A blocker that lies over or under a cell with a number of layers: what cages, bubble covers and sand
/// share. Type 1 shows the picture of its level; another type keeps the template's own picture.
class CoverView : public Component {
public:
    static void Describe(Schema& schema);

    void Init(int type, int level);
    /// Redraws after a hit has changed `m_level`.
    void SetLevel();

    int m_type = 0;
    int m_level = 0;

protected:
    /// By level, from 1.
    std::vector<Sprite> m_sprites;
};

}  // namespace hearthside
