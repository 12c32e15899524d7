#pragma once

#include "engine/scene/Node.h"

namespace hearthside {

/// What images and texts share: a colour that tweens can fade, and whether they stop touches.
class Graphic : public Component {
public:
    static void Describe(Schema& schema);

    Colour colour;
    /// Even while it is fully transparent.
    bool blocks = false;

    bool Hits(Vec2) const override { return blocks; }
};

}  // namespace hearthside
