/*
 * Builds the tweens that move, scale, turn, colour and fill nodes. A Property pairs a reader and a
 * writer of one value, and Toward, Jump and Swing each give Animate a formula that turns the start
 * value and the progress into a new value. Animate and Travel read the start at the first change,
 * not when the tween is built, so a step in a sequence begins wherever the steps before it left
 * the node. MoveBy and RotateBy keep no start: they add the difference in progress, so several of
 * them can act on one node at once.
 */
#include "engine/animation/Tweens.h"

#include <algorithm>
#include <array>
#include <numbers>

#include <glm/trigonometric.hpp>

#include "engine/Application.h"
#include "engine/widgets/Image.h"

namespace hearthside {
namespace {

/// How a step reads and writes one value of a node.
template <class Value>
struct Property {
    // Plain function pointers, which lambdas without captures convert to; this keeps each property
    // a compile-time constant that kAxis can take as a template argument.
    Value (*get)(Node&);
    void (*set)(Node&, Value);
};

constexpr Property<Vec2> kLocal{[](Node& n) { return n.LocalPosition(); },
                                [](Node& n, Vec2 v) { n.SetLocalPosition(v); }};
constexpr Property<Vec2> kWorld{[](Node& n) { return n.WorldPosition(); },
                                [](Node& n, Vec2 v) { n.SetWorldPosition(v); }};
constexpr Property<Vec2> kAnchored{[](Node& n) { return n.anchoredPosition; },
                                   [](Node& n, Vec2 v) { n.anchoredPosition = v; }};
constexpr Property<Vec2> kScale{[](Node& n) { return n.scale; }, [](Node& n, Vec2 v) { n.scale = v; }};
constexpr Property<float> kRotation{[](Node& n) { return n.rotation; },
                                    [](Node& n, float v) { n.rotation = v; }};
constexpr Property<float> kGroupAlpha{[](Node& n) { return n.alpha; }, [](Node& n, float v) { n.alpha = v; }};
// The image is looked up at each read and write, so the node needs one while the step runs, not
// when the tween is built.
constexpr Property<float> kFill{[](Node& n) { return n.Get<Image>()->fill; },
                                [](Node& n, float v) { n.Get<Image>()->fill = v; }};
constexpr Property<Colour> kColour{[](Node& n) { return n.Get<Graphic>()->colour; },
                                   [](Node& n, Colour v) { n.Get<Graphic>()->colour = v; }};
// Writes the alpha alone and leaves red, green and blue to others. kColour writes all four
// channels, so a tint that runs at the same time also sets the alpha.
constexpr Property<float> kAlpha{[](Node& n) { return n.Get<Graphic>()->colour.a; },
                                 [](Node& n, float v) { n.Get<Graphic>()->colour.a = v; }};

// One axis of a Vec2 property, 0 for x and 1 for y. The property is a template argument because a
// lambda that captured it could not become a function pointer.
template <const Property<Vec2>& whole, int axis>
constexpr Property<float> kAxis{[](Node& n) { return whole.get(n)[axis]; },
                                [](Node& n, float v) {
                                    // Read afresh at each change, so that the other axis keeps
                                    // what another tween has just given it: MoveXTo and MoveYTo
                                    // can run together.
                                    Vec2 both = whole.get(n);
                                    both[axis] = v;
                                    whole.set(n, both);
                                }};

/// A step that gives a property the value `path(start, progress)`. The tween makes sure that the node
/// is alive before each change, so the pointer is safe.
template <class Value, class Path>
Tween Animate(const NodeRef& node, Property<Value> property, double seconds, Ease ease, Path path) {
    auto change = [target = node.Get(), property, path, start = std::optional<Value>()](float,
                                                                                        float now) mutable {
        // Taken once, at the first change; later changes work from this value and not from the
        // node's current one, so rounding errors don't pile up.
        if (!start)
            start = property.get(*target);
        property.set(*target, path(*start, now));
    };
    return {node, seconds, std::move(change), ease};
}

template <class Value>
Tween Toward(const NodeRef& node, Property<Value> property, Value end, double seconds) {
    // Colour has no sum or product with a number, so it goes through Mix. For the rest, the
    // weighted sum gives exactly `end` at t = 1; from 2 to 10, t = 0.25 gives 2 * 0.75 + 10 * 0.25
    // = 4.
    return Animate(node, property, seconds, Ease::OutQuad, [end](Value start, float t) {
        if constexpr (std::is_same_v<Value, Colour>)
            return Mix(start, end, t);
        else
            return start * (1 - t) + end * t;
    });
}

Tween Jump(const NodeRef& node, Property<Vec2> property, Vec2 end, float height, double seconds) {
    return Animate(node, property, seconds, Ease::Linear, [=](Vec2 start, float t) {
        // The added parabola is 0 at both ends and `height` at t = 0.5. With a height of 30, t =
        // 0.25 adds 4 * 30 * 0.25 * 0.75 = 22.5.
        return glm::mix(start, end, t) + Vec2{0, 4 * height * t * (1 - t)};
    });
}

template <class Value>
Tween Swing(const NodeRef& node, Property<Value> property, Value amount, double seconds,
            int swingsPerSecond) {
    // Counts half waves of the sine, each a swing to one side. It is rounded to a whole number,
    // and is at least 2 so that even a short shake goes both ways: 0.5 s at 10 a second gives 5,
    // and 0.1 s gives 2 instead of 1.
    const float swings = std::max(2.0F, std::round(static_cast<float>(seconds) * swingsPerSecond));
    return Animate(node, property, seconds, Ease::Linear, [=](Value start, float t) {
        // The factor 1 - t shrinks the swings and is 0 at the end, which leaves the value where it
        // started.
        return start + amount * (std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t));
    });
}

/// A curve measured along its length, so that equal times cover equal distances.
class MeasuredCurve {
public:
    MeasuredCurve(Vec2 start, const Curve& curve) : m_start(start), m_curve(curve) {
        // Adds up straight chords between points at t = 0, 0.1, 0.2 and so on. Entry 0 stays 0, so
        // the lengths never decrease, as the binary search in Along requires.
        for (int i = 1; i <= kSegments; ++i)
            m_lengths[i] =
                m_lengths[i - 1] + glm::distance(At((i - 1.0F) / kSegments), At(1.0F * i / kSegments));
    }

    Vec2 Along(float share) const {
        const float length = share * m_lengths.back();
        // Shares outside 0 to 1 occur, since Travel looks a little behind and ahead. A length of 0
        // must leave here too: the search would return the first entry, which has none before it.
        // A curve without length still reaches its end at share 1.
        if (share >= 1 || length <= 0)
            return share >= 1 ? m_curve.end : m_start;
        const auto after = std::ranges::lower_bound(m_lengths, length);
        // The part of the segment that lies past the wanted point. If entries 3 and 4 are 30 and
        // 50 and the length is 35, this is 15 / 20 = 0.75, and t = (4 - 0.75) / 10 = 0.325.
        const float beyond = (*after - length) / (*after - *(after - 1));
        return At((static_cast<float>(after - m_lengths.begin()) - beyond) / kSegments);
    }

private:
    static constexpr int kSegments = 10;

    Vec2 At(float t) const {
        const float u = 1 - t;
        return u * u * u * m_start + 3 * u * u * t * m_curve.control1 + 3 * u * t * t * m_curve.control2 +
               t * t * t * m_curve.end;
    }

    Vec2 m_start;
    Curve m_curve;
    std::array<float, kSegments + 1> m_lengths{};
};

Tween Travel(const NodeRef& node, Property<Vec2> property, const Curve& curve, double seconds) {
    // The capture copies the curve, so the caller's own need not outlive this call. The path is
    // measured at the first change, when the start is known.
    auto change = [=, target = node.Get(), path = std::optional<MeasuredCurve>()](float, float now) mutable {
        constexpr float kLookAhead = 0.01F;
        if (!path)
            path.emplace(property.get(*target), curve);
        property.set(*target, path->Along(now));
        if (curve.turnsNode) {
            // At either end one of the two points is clamped to the curve's end point, so the
            // direction there comes from the other side alone.
            const Vec2 way = path->Along(now + kLookAhead) - path->Along(now - kLookAhead);
            target->rotation = glm::degrees(std::atan2(way.y, way.x));
        }
    };
    return {node, seconds, std::move(change)};
}

}  // namespace

Tween MoveTo(NodeRef node, Vec2 position, double seconds) {
    return Toward(node, kLocal, position, seconds);
}

Tween MoveXTo(NodeRef node, float x, double seconds) {
    return Toward(node, kAxis<kLocal, 0>, x, seconds);
}

Tween MoveYTo(NodeRef node, float y, double seconds) {
    return Toward(node, kAxis<kLocal, 1>, y, seconds);
}

Tween MoveBy(NodeRef node, Vec2 offset, double seconds) {
    // The differences add up to the whole offset as the progress goes from 0 to 1. With an offset
    // of 10, going from 0.2 to 0.5 adds 3.
    return {node, seconds, [target = node.Get(), offset](float before, float now) {
                target->anchoredPosition += offset * (now - before);
            }};
}

Tween MoveToWorld(NodeRef node, Vec2 position, double seconds) {
    return Toward(node, kWorld, position, seconds);
}

Tween SlideXTo(NodeRef node, float x, double seconds) {
    return Toward(node, kAxis<kAnchored, 0>, x, seconds);
}

Tween SlideYTo(NodeRef node, float y, double seconds) {
    return Toward(node, kAxis<kAnchored, 1>, y, seconds);
}

Tween JumpTo(NodeRef node, Vec2 position, float power, double seconds) {
    return Jump(node, kLocal, position, power, seconds);
}

Tween JumpToWorld(NodeRef node, Vec2 position, float power, double seconds) {
    return Jump(node, kWorld, position, power * kWorldUnit, seconds);
}

// The control points and the end are positions in the node's local space, not offsets from its
// start.
Tween Follow(NodeRef node, const Curve& curve, double seconds) {
    return Travel(node, kLocal, curve, seconds);
}

Tween FollowInWorld(NodeRef node, const Curve& curve, double seconds) {
    return Travel(node, kWorld, curve, seconds);
}

Tween ScaleTo(NodeRef node, Vec2 scale, double seconds) {
    return Toward(node, kScale, scale, seconds);
}

Tween ScaleTo(NodeRef node, float scale, double seconds) {
    return Toward(node, kScale, Vec2{scale}, seconds);
}

Tween ScaleYTo(NodeRef node, float scale, double seconds) {
    return Toward(node, kAxis<kScale, 1>, scale, seconds);
}

Tween RotateTo(NodeRef node, float degrees, double seconds) {
    // Blends the plain numbers: from 350 to 10 the node turns back through 340 degrees, not on
    // through 20.
    return Toward(node, kRotation, degrees, seconds);
}

Tween RotateBy(NodeRef node, float degrees, double seconds) {
    return {node, seconds, [target = node.Get(), degrees](float before, float now) {
                target->rotation += degrees * (now - before);
            }};
}

Tween ShakeRotation(NodeRef node, float degrees, double seconds, int swingsPerSecond) {
    return Swing(node, kRotation, degrees, seconds, swingsPerSecond);
}

Tween FadeTo(NodeRef node, float alpha, double seconds) {
    return Toward(node, kAlpha, alpha, seconds);
}

Tween TintTo(NodeRef node, Colour colour, double seconds) {
    return Toward(node, kColour, colour, seconds);
}

Tween FadeGroupTo(NodeRef node, float alpha, double seconds) {
    return Toward(node, kGroupAlpha, alpha, seconds);
}

Tween FillTo(NodeRef node, float fill, double seconds) {
    return Toward(node, kFill, fill, seconds);
}

void StopTweens(const NodeRef& node) {
    // An empty reference has no node to pass on. Tweens may run on either clock, so both are told.
    if (!node)
        return;
    App().GameTime().StopTweensOf(*node);
    App().RealTime().StopTweensOf(*node);
}

}  // namespace hearthside
