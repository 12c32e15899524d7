/*
 * Builds, applies and inverts 2D affine maps held as three columns: the two turned and scaled
 * axes, and the move.
 */
#include "engine/core/Geometry.h"

#include <cmath>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace hearthside {

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
    // Skips the sine and cosine, and keeps the zeros exact.
    if (degrees == 0)
        return {{{scale.x, 0}, {0, scale.y}, position}};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {{Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position}};
}

Rect Transform::operator*(const Rect& rect) const {
    const Vec2 centre = *this * rect.Centre();
    const Vec2 half = rect.Size() * 0.5F;
    // Absolute values give the farthest corner on each axis. A 4 by 2 rectangle turned by 90
    // degrees has half sizes 2 and 1 and reaches (1, 2).
    const Vec2 reach = glm::abs(columns[0] * half.x) + glm::abs(columns[1] * half.y);
    return {centre - reach, centre + reach};
}

bool Transform::IsFlat() const {
    return std::abs(glm::determinant(glm::mat2(columns[0], columns[1]))) < 1e-12F;
}

Transform Transform::Inverse() const {
    if (IsFlat())
        return {glm::mat3x2(0.0F)};
    const glm::mat2 inverse = glm::inverse(glm::mat2(columns[0], columns[1]));
    // Undoes the move last, so the move must itself go through the inverse.
    return {{inverse[0], inverse[1], -(inverse * columns[2])}};
}

}  // namespace hearthside
