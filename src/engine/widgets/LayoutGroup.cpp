/*
 * Places the active children in two passes. The first walks them with a pen, y down, and records
 * their corners and the size of the whole block; the second aligns the block in the padded room
 * and turns the corners into positions with y up. Any resizing of the node comes between the two,
 * since the room is read from its new area.
 */
#include "engine/widgets/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<LayoutGroup> kRegistration("LayoutGroup");

}  // namespace

void LayoutGroup::Describe(Schema& schema) {
    schema.Choice("layout", &LayoutGroup::kind, {"row", "column", "grid"}).impliesComponent = true;
    schema.Field("cell", &LayoutGroup::cellSize);
    schema.Field("spacing", &LayoutGroup::spacing);
    schema.Field("padding", &LayoutGroup::padding);
    schema.Field("gravity", &LayoutGroup::gravity);
    schema.Field("fitChildren", &LayoutGroup::fitsChildren);
}

void LayoutGroup::Arrange() {
    Node& node = GetNode();
    std::vector<Ref<Node>> children = node.Children();
    std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActive(); });
    const Vec2 lowPadding{padding.left, padding.bottom};
    const Vec2 highPadding{padding.right, padding.top};
    // The half unit of slack keeps rounding from wrapping a cell that just fits: three cells of
    // 100 stay on one line in a width of 300.
    const float widthLimit = node.Size().x - padding.left - padding.right + 0.5F;

    // The top left corner of each child, from that of the whole block, with y down.
    std::vector<Vec2> corners;
    Vec2 pen{0};
    Vec2 block{0};
    for (const Ref<Node>& child : children) {
        if (cellSize != Vec2{0})
            child->SetSize(cellSize);
        const Vec2 size = child->Size();
        // The first child is exempt, so one wider than the limit leaves no empty line above it. A
        // new line starts below the tallest child so far.
        if (!corners.empty() && (kind == Kind::Column || (kind == Kind::Grid && pen.x + size.x > widthLimit)))
            pen = {0, block.y + spacing.y};
        corners.push_back(pen);
        block = glm::max(block, pen + size);
        pen.x += size.x + spacing.x;
    }
    const int along = kind == Kind::Row ? 0 : 1;
    if (fitsChildren)
        node.sizeDelta[along] += (block + lowPadding + highPadding - node.Size())[along];

    const Rect room{node.Area().min + lowPadding, node.Area().max - highPadding};
    const Vec2 blockCorner = room.min + (room.Size() - block) * gravity;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = children[i]->Size();
        // Turns y up: in a block 100 high, a child 40 high at the top gets its lower edge at 60.
        Vec2 corner = blockCorner + Vec2{corners[i].x, block.y - corners[i].y - size.y};
        // Across the line, children are aligned one by one: with gravity 0.5, a child 20 high in a
        // row 50 high lies 15 above the block's lower edge.
        if (const int across = 1 - along; kind != Kind::Grid)
            corner[across] = (blockCorner + (block - size) * gravity)[across];
        children[i]->SetLocalPosition(corner + size * children[i]->pivot);
    }
}

}  // namespace hearthside
