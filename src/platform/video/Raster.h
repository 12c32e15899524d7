#pragma once

#include <cstdint>

#include <SDL.h>

#include "engine/core/Geometry.h"

namespace hearthside {

/// Premultiplied pixels in memory, as 0xAARRGGBB, with rows `pitch` pixels apart.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    glm::ivec2 size{};

    std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

/// Drawing by the processor, pixel for pixel as a graphics card draws: `area`s and `clip`s lie inside
/// the target, and what they leave out is left alone.
namespace raster {

/// Subpixel steps that corners snap to, as a graphics card's rasteriser does.
constexpr int kSubpixelBits = 8;
/// A triangle with a corner this far from the origin, or further, is not drawn: its sums in fixed point
/// would overflow. The renderer cuts every quad to the window first, so only a broken transform leads
/// so far.
constexpr float kFarthest = 1 << 20;

/// Whether a triangle's corners all lie nearer than that, and are numbers.
bool IsNear(const SDL_Vertex* corners);

/// The instructions that drawing takes: the best that the processor has, or SSE2 alone, which every
/// processor that runs the game has. The picture is the same with either.
enum class Instructions { Best, Sse2 };
void UseInstructions(Instructions instructions);

void Fill(const PixelRows& target, const SDL_Rect& area, std::uint32_t pixel);
/// From the same place of `from`, which is as large.
void Copy(const PixelRows& target, const PixelRows& from, const SDL_Rect& area);
/// The pixels whose centres lie inside the triangle, or on an edge at its top or its left, so that
/// triangles that share an edge share none of them. Each takes the texture's colour filtered between the
/// four texels around its centre, times the corners' colour, which must be the same at all three. The
/// texture has a column and a row beyond its `size` that repeat its last ones, which saves a test for
/// the edge in every pixel.
void DrawTriangle(const PixelRows& target, const SDL_Rect& clip, const PixelRows& texture,
                  const SDL_Vertex* corners, bool isBlended);

}  // namespace raster
}  // namespace hearthside
