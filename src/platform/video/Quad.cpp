#include "platform/video/Quad.h"

#include <array>
#include <utility>

namespace hearthside {
namespace {

struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// Convex. Each of the four cuts adds at most one corner; the rest is room for rounding errors.
struct Polygon {
    std::array<Corner, 16> corners;
    std::size_t count = 0;

    void Add(const Corner& corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }
};

/// Keeps what lies above `limit` on an axis for a `side` of 1, and what lies below it for -1.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Corner& from = polygon.corners[i];
        const Corner& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0)
            kept.Add(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // Worked out from the same end whichever way the edge is walked, so that two polygons that
            // share the edge are cut at the very same point.
            const bool isForward =
                std::pair(from.position.x, from.position.y) < std::pair(to.position.x, to.position.y);
            const Corner& start = isForward ? from : to;
            const Corner& end = isForward ? to : from;
            const float startDepth = isForward ? fromDepth : toDepth;
            const float t = startDepth / (startDepth - (isForward ? toDepth : fromDepth));
            Corner crossing{start.position + (end.position - start.position) * t,
                            start.uv + (end.uv - start.uv) * t};
            crossing.position[axis] = limit;
            kept.Add(crossing);
        }
    }
    return kept;
}

}  // namespace

bool Quad::operator==(const Quad& other) const {
    const auto sameColour = [](SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    return texture == other.texture && toWindow == other.toWindow && area == other.area && uv == other.uv &&
           sameColour(colour, other.colour) && clip == other.clip && isOpaque == other.isOpaque;
}

Rect Quad::PixelsInside(const Rect& fractions) const {
    const Rect inside = (toWindow * AreaOf(fractions)).Intersection(reach).Intersection(clip);
    // A centre on the edge may belong to the quad beside it, and corners snap to 256ths of a pixel, which
    // may move an edge onto a centre.
    constexpr float kSnap = 1.0F / 64;
    const Rect pixels{glm::floor(inside.min - 0.5F + kSnap) + 1.0F, glm::ceil(inside.max - 0.5F - kSnap)};
    return pixels.IsEmpty() ? Rect{} : pixels;
}

void Quad::ReachOnlyInside(std::span<const Vec2> outline) {
    if (outline.empty())
        return;
    Rect box{toWindow * PointAt(outline.front()), toWindow * PointAt(outline.front())};
    for (const Vec2 corner : outline.subspan(1)) {
        const Vec2 pixel = toWindow * PointAt(corner);
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    reach = reach.Intersection(box);
}

std::span<const Rect> Quad::BlendedParts() const {
    if (!parts)
        return {&kUnitRect, 1};
    return std::span(*parts).first(std::min(opaqueFrom, parts->size()));
}

std::span<const Rect> Quad::OpaqueParts() const {
    if (!parts)
        return {};
    return std::span(*parts).subspan(std::min(opaqueFrom, parts->size()));
}

void Quad::Triangulate(std::vector<SDL_Vertex>& vertices) const {
    Triangulate(vertices, parts ? std::span<const Rect>(*parts) : std::span(&kUnitRect, 1));
}

void Quad::Triangulate(std::vector<SDL_Vertex>& vertices, std::span<const Rect> someParts) const {
    for (const Rect& part : someParts)
        TriangulatePart(part, vertices);
}

void Quad::TriangulatePart(const Rect& fractions, std::vector<SDL_Vertex>& vertices) const {
    // Drawn whole, it keeps the very corners that its neighbours meet.
    const bool isWhole = fractions == kUnitRect;
    const Rect part = isWhole ? area : AreaOf(fractions);
    const Rect texels = isWhole ? uv : Rect{uv.At(fractions.min), uv.At(fractions.max)};
    Polygon polygon;
    polygon.Add({toWindow * Vec2(part.min.x, part.max.y), texels.min});
    polygon.Add({toWindow * part.max, {texels.max.x, texels.min.y}});
    polygon.Add({toWindow * Vec2(part.max.x, part.min.y), texels.max});
    polygon.Add({toWindow * part.min, {texels.min.x, texels.max.y}});
    if (!clip.Contains((toWindow * part).min) || !clip.Contains((toWindow * part).max)) {
        for (const int axis : {0, 1})
            polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
    }
    for (std::size_t last = 2; last < polygon.count; ++last) {
        for (const std::size_t index : {std::size_t{0}, last - 1, last}) {
            const auto& [position, point] = polygon.corners[index];
            // SDL refuses a whole batch for one coordinate that rounding took outside its texture.
            const Vec2 inside = glm::clamp(point, 0.0F, 1.0F);
            vertices.push_back({{position.x, position.y}, colour, {inside.x, inside.y}});
        }
    }
}

}  // namespace hearthside
