#pragma once

#include <limits>
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/core/Geometry.h"
#include "platform/video/Painter.h"

namespace hearthside {

inline const Rect kEverywhere{Vec2(-std::numeric_limits<float>::infinity()),
                              Vec2(std::numeric_limits<float>::infinity())};

/// A textured parallelogram on its way to the screen.
struct Quad {
    const Texture* texture = nullptr;
    /// From the units of `area` (y up) to pixels.
    Transform toWindow;
    Rect area;
    /// `uv.min` lands on the top left corner of `area`.
    Rect uv;
    /// Premultiplied. With an alpha of 0 it adds light, so glows need no batch of their own.
    SDL_Color colour{};
    Rect clip;
    bool isOpaque = false;
    /// The parts of the quad, in fractions of it from the top left, outside which its texels are all
    /// transparent; null for all of it. Those from `opaqueFrom` on cover what lies beneath without
    /// blending. Good until the frame ends: a quad kept for a later frame has only `ink`, the rectangle
    /// around them.
    const std::vector<Rect>* parts = nullptr;
    std::size_t opaqueFrom = 0;
    Rect ink = kUnitRect;
    /// In pixels, around all that drawing it may change, before the clip.
    Rect reach = kEverywhere;
    /// `Bounds`, kept once the renderer has collected it.
    Rect touched;
    /// Whole pixels that it paints opaque, hiding what lies behind it; empty for none.
    Rect cover;
    /// In how many frames shown in a row it has been as it is; whether the renderer's backdrop holds it.
    int stillFrames = 0;
    bool isInBackdrop = false;

    /// Whether the two put the same texels on the same pixels.
    bool operator==(const Quad& other) const;
    bool IsUpright() const { return toWindow.columns[0].y == 0 && toWindow.columns[1].x == 0; }
    /// A rectangle around the pixels that it touches; and around those of a rectangle of fractions of it,
    /// from the top left.
    Rect Bounds() const { return BoundsOf(ink); }
    Rect BoundsOf(const Rect& fractions) const {
        return (toWindow * AreaOf(fractions)).Intersection(reach).Intersection(clip);
    }
    /// The whole pixels whose centres lie inside a rectangle of fractions of it, from the top left, and
    /// inside its clip and reach, for an upright quad; empty for none.
    Rect PixelsInside(const Rect& fractions) const;
    /// Narrows its `reach` to the box around a convex polygon, in fractions of it from the top left,
    /// outside which drawing it changes nothing.
    void ReachOnlyInside(std::span<const Vec2> outline);
    /// The parts that are blended, all of it when it has none; and those that cover.
    std::span<const Rect> BlendedParts() const;
    std::span<const Rect> OpaqueParts() const;
    /// Appends the triangles of what lies inside `clip`, of all its parts or of some. Cutting them here
    /// keeps a scroll view in the batch of its surroundings.
    void Triangulate(std::vector<SDL_Vertex>& vertices) const;
    void Triangulate(std::vector<SDL_Vertex>& vertices, std::span<const Rect> someParts) const;

private:
    Vec2 PointAt(Vec2 fraction) const {
        return {area.min.x + fraction.x * area.Size().x, area.max.y - fraction.y * area.Size().y};
    }
    /// The part of `area` that a rectangle of fractions from its top left covers.
    Rect AreaOf(const Rect& fractions) const {
        const Vec2 topLeft = PointAt(fractions.min);
        const Vec2 bottomRight = PointAt(fractions.max);
        return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    }
    void TriangulatePart(const Rect& fractions, std::vector<SDL_Vertex>& vertices) const;
};

}  // namespace hearthside
