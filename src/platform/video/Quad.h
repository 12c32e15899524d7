#pragma once

#include <vector>

#include <SDL.h>

#include "engine/core/Geometry.h"

namespace hearthside {

/// A textured parallelogram on its way to the screen.
struct Quad {
    SDL_Texture* texture = nullptr;
    /// From the units of `area` (y up) to pixels.
    Transform toWindow;
    Rect area;
    /// `uv.min` lands on the top left corner of `area`.
    Rect uv;
    /// Premultiplied. With an alpha of 0 it adds light, so glows need no batch of their own.
    SDL_Color colour{};
    Rect clip;
    bool isOpaque = false;

    /// Whether the two put the same texels on the same pixels.
    bool operator==(const Quad& other) const;
    bool IsUpright() const { return toWindow.columns[0].y == 0 && toWindow.columns[1].x == 0; }
    /// A rectangle around the pixels that it touches.
    Rect Bounds() const { return (toWindow * area).Intersection(clip); }
    /// Appends the triangles of what lies inside `clip`. Cutting them here keeps a scroll view in the
    /// batch of its surroundings.
    void Triangulate(std::vector<SDL_Vertex>& vertices) const;
};

}  // namespace hearthside
