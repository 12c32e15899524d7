#pragma once

#include "engine/scene/Node.h"

namespace hearthside {

/// The medal that shows, as a level begins, how much experience its win brings for the season pass.
class Medal : public Component {
public:
    static void Describe(Schema& schema);

    /// 0 is the medal of three points, 1 that of two and 2 that of one.
    void SetMedal(int index);

private:
    std::vector<Sprite> m_medalSps;
};

}  // namespace hearthside
