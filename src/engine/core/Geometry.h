#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>

namespace hearthside {

using Vec2 = glm::vec2;

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5F; }
    /// The point that lies `fraction` of the way from `min` to `max` on each axis.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// None for an empty one, whose size may be negative.
    float Area() const { return IsEmpty() ? 0 : Size().x * Size().y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

inline const Rect kUnitRect{{0, 0}, {1, 1}};

struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// A 2D affine map: its columns are the images of the two axes and of the origin.
struct Transform {
    glm::mat3x2 columns{1.0F};

    /// Scales, then turns counter-clockwise, then moves.
    static Transform Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return Turn(point) + columns[2]; }
    Transform operator*(const Transform& inner) const {
        return {{Turn(inner.columns[0]), Turn(inner.columns[1]), *this * inner.columns[2]}};
    }
    /// The smallest upright rectangle around the image of `rect`.
    Rect operator*(const Rect& rect) const;
    /// The map of a direction, which no move changes.
    Vec2 Turn(Vec2 direction) const { return columns[0] * direction.x + columns[1] * direction.y; }
    /// Whether it maps the plane onto a line or a point, as a scale of 0 does.
    bool IsFlat() const;
    /// The inverse of a flat map sends everything to the origin.
    Transform Inverse() const;
    bool operator==(const Transform&) const = default;
};

}  // namespace hearthside
