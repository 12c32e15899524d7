#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

/// The steps that tweens are made of. Each starts from the value that it finds when its turn comes,
/// and eases out unless it says otherwise:
///
///     Play(Sequence(Wait(0.2), Together(ScaleTo(icon, 2, 0.3), FadeTo(icon, 0, 0.3))).Then([this] { Hide();
///     }));
namespace hearthside {

/// Jump heights and curve offsets that go with a world position are counted in these, in canvas units.
inline constexpr float kWorldUnit = 6;

inline Tween Wait(double seconds) {
    return Tween::Pause(seconds);
}
inline Tween Call(Callback call) {
    return Tween::Calling(std::move(call));
}

template <class... Tweens>
Tween Sequence(Tweens... tweens) {
    Tween all;
    (all.Append(std::move(tweens)), ...);
    return all;
}

template <class... Tweens>
Tween Together(Tweens... tweens) {
    Tween all;
    (all.Insert(0, std::move(tweens)), ...);
    return all;
}

/// To a local position.
Tween MoveTo(NodeRef node, Vec2 position, double seconds);
Tween MoveXTo(NodeRef node, float x, double seconds);
Tween MoveYTo(NodeRef node, float y, double seconds);
/// Adds up with other moves.
Tween MoveBy(NodeRef node, Vec2 offset, double seconds);
Tween MoveToWorld(NodeRef node, Vec2 position, double seconds);
/// To an anchored position.
Tween SlideXTo(NodeRef node, float x, double seconds);
Tween SlideYTo(NodeRef node, float y, double seconds);

/// One arc to a local position, `power` units above the straight way at its highest. Linear.
Tween JumpTo(NodeRef node, Vec2 position, float power, double seconds);
/// The same to a world position; `power` is in world units.
Tween JumpToWorld(NodeRef node, Vec2 position, float power, double seconds);

/// A cubic Bézier curve from wherever the node is, travelled at an even speed.
struct Curve {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
    /// Turns the node's x axis along the way.
    bool turnsNode = false;
};
Tween Follow(NodeRef node, const Curve& curve, double seconds);
Tween FollowInWorld(NodeRef node, const Curve& curve, double seconds);

Tween ScaleTo(NodeRef node, Vec2 scale, double seconds);
Tween ScaleTo(NodeRef node, float scale, double seconds);
Tween ScaleYTo(NodeRef node, float scale, double seconds);

/// In degrees, counter-clockwise, the long way round if the numbers say so.
Tween RotateTo(NodeRef node, float degrees, double seconds);
Tween RotateBy(NodeRef node, float degrees, double seconds);
/// Swings the rotation by `degrees` and lets it die down.
Tween ShakeRotation(NodeRef node, float degrees, double seconds, int swingsPerSecond = 10);

/// The alpha of the node's own image or text.
Tween FadeTo(NodeRef node, float alpha, double seconds);
Tween TintTo(NodeRef node, Colour colour, double seconds);
/// The alpha of the node with all below it.
Tween FadeGroupTo(NodeRef node, float alpha, double seconds);
/// The fill of the node's image.
Tween FillTo(NodeRef node, float fill, double seconds);

/// Cancels every running tween that has a step on this node, whoever owns it.
void StopTweens(const NodeRef& node);

}  // namespace hearthside
