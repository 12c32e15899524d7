#pragma once

#include "engine/widgets/Image.h"

namespace hearthside {

/// The praise banner of a long cascade. The turn end pops it in and out; this only picks its picture.
class Combo : public Component {
public:
    static void Describe(Schema& schema);

    /// Cascades of 4, 5, 6 and 7 or more each have their picture; shorter ones change nothing.
    void SetCombo(int combo);

private:
    /// The banners for 4, 5, 6 and 7 or more.
    std::vector<Sprite> m_sprites;
};

}  // namespace hearthside
