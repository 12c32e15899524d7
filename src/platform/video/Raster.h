#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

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

/// The texels of upright triangles' textures once filtered across, kept between frames for the pixel
/// columns that they fell on: a picture that only moves up or down, or that is drawn again where it
/// stood, is then filtered only down. Filtering across gives whole numbers that filtering down starts
/// from, so the pixels are those that filtering both ways gives, bit for bit. A triangle's rows are kept
/// from the second flush that draws it alike, so that one drawn once costs no more than a look-up; and
/// they are forgotten once no triangle has drawn from them for a few flushes. For one thread at a time.
class AcrossFiltered {
public:
    /// What rows were filtered for: the texture as its texels stood, the triangle's columns and the
    /// texel rows that it may sample, and the first column's sample across and the step from each column
    /// to the next, in a span's units.
    struct Key {
        std::uint64_t texture;
        int left;
        int right;
        int firstRow;
        int rows;
        std::int64_t across;
        std::int64_t step;

        bool operator==(const Key& other) const = default;
    };

    /// The rows of `rows` texel rows from `key.firstRow`, each `right - left` colours long, and which of
    /// them are filtered yet.
    struct Rows {
        std::vector<std::uint32_t> colours;
        std::vector<bool> isFiltered;
        /// Whether a flush has ended since it was first asked for; how many since it was last.
        bool isSeenBefore = false;
        int unusedFlushes = 0;
    };

    /// Those kept for `key`, made now; none the first time that it is asked for, or beyond the memory
    /// that it may take.
    Rows* Find(const Key& key);
    /// Forgets the rows that no triangle drew from in the last few calls.
    void EndFlush();
    std::size_t Bytes() const { return m_bytes; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::unordered_map<Key, Rows, KeyHash> m_kept;
    std::size_t m_bytes = 0;
};

void Fill(const PixelRows& target, const SDL_Rect& area, std::uint32_t pixel);
/// From the same place of `from`, which is as large.
void Copy(const PixelRows& target, const PixelRows& from, const SDL_Rect& area);
/// The pixels whose centres lie inside the triangle, or on an edge at its top or its left, so that
/// triangles that share an edge share none of them. Each takes the texture's colour filtered between the
/// four texels around its centre, times the corners' colour, which must be the same at all three. The
/// texture has a column and a row beyond its `size` that repeat its last ones, which saves a test for
/// the edge in every pixel. Given `kept`, an upright triangle draws from the rows that it keeps for the
/// texture as `textureStamp` marks its texels.
void DrawTriangle(const PixelRows& target, const SDL_Rect& clip, const PixelRows& texture,
                  const SDL_Vertex* corners, bool isBlended, AcrossFiltered* kept = nullptr,
                  std::uint64_t textureStamp = 0);

}  // namespace raster
}  // namespace hearthside
