#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace hearthside {

/// Draws its node and all below it only inside a rectangle of the parent's space, which stays put while
/// the node moves: something that comes into a framed area from outside is seen only once it is in.
/// Its node should have no other component that changes how it is drawn.
class ParentClip : public Component {
public:
    /// Nothing is cut while there is none.
    std::optional<Rect> area;

    void Adjust(DrawState& state) const override {
        if (!area)
            return;
        const Transform parentToWindow = state.toWindow * GetNode().PosedToParent().Inverse();
        state.clip = state.clip.Intersection(parentToWindow * *area);
    }
};

}  // namespace hearthside
