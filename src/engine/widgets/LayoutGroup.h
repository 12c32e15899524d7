#pragma once

#include "engine/scene/Node.h"

namespace hearthside {

/// Lines up the active children of its node in a row, a column or a grid that is as wide as the node.
/// It does so before each drawing; call `Arrange` to know their places sooner.
class LayoutGroup : public Component {
public:
    enum class Kind { Row, Column, Grid };

    static void Describe(Schema& schema);

    Kind kind = Kind::Row;
    /// When set, every child gets this size; a grid needs it.
    Vec2 cellSize{0};
    Vec2 spacing{0};
    Borders padding;
    /// Where the children lie in the room that is left, as fractions.
    Vec2 gravity{0.5F};
    /// Makes the node as long as its children need.
    bool fitsChildren = false;

    void Arrange() override;
};

}  // namespace hearthside
