#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/Sdl.h"
#include "platform/video/Painter.h"

namespace hearthside {

/// A few rectangles, in fractions of a bitmap's size with y down, outside which a filtered sample reads
/// only transparent pixels, so that drawing it there changes nothing. Those from `opaqueFrom` on read
/// only opaque pixels, so that drawn at full strength they need not blend.
struct Footprint {
    std::vector<Rect> parts;
    std::size_t opaqueFrom = 0;
    /// The shares of the whole that all the parts and the opaque ones cover; the rectangle around them.
    float share = 1;
    float opaqueShare = 0;
    Rect ink = kUnitRect;

    Footprint() = default;
    Footprint(std::vector<Rect> blended, const std::vector<Rect>& opaque);
};

struct Footprints {
    Footprint upright;
    Footprint turned;
    /// The corners of a convex polygon, in fractions with y down, outside which a filtered sample reads
    /// only transparent pixels: where a turned quad is drawn, a change reaches no further than the box
    /// around it. Empty when it would leave out little of the whole.
    std::vector<Vec2> outline;
    /// A rectangle, in fractions with y down, where a filtered sample reads only opaque pixels: an
    /// upright quad drawn at full strength hides all behind it there. Empty when none is worth knowing.
    Rect cover;
};

/// Pixels in memory, with premultiplied alpha: filtering them leaves no dark fringe round a shape.
class Bitmap {
public:
    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

    /// An empty one.
    Bitmap() = default;
    Bitmap(glm::ivec2 size, std::uint32_t pixel);
    /// From a surface of any format whose alpha is not premultiplied; empty for null.
    explicit Bitmap(const Surface& surface);
    /// Empty when the bytes are not a PNG file.
    static Bitmap Decode(std::string_view png);

    bool IsEmpty() const { return m_pixels.empty(); }
    bool IsOpaque() const;
    glm::ivec2 Size() const { return m_size; }
    int Area() const { return m_size.x * m_size.y; }
    std::uint8_t AlphaAt(int x, int y) const { return m_pixels[y * m_size.x + x] >> 24; }
    /// The smallest rectangle around all that is not transparent.
    SDL_Rect Ink() const;
    /// Where drawing the bitmap changes anything: for an upright quad, and for a turned one. Empty when
    /// leaving out the rest would save too little to be worth the extra corners. A turned quad's parts
    /// are cells of one grid, whose shared corners are the same numbers, so that no edge has a corner in
    /// its middle to be rounded off a slanted line; they are only known of a bitmap whose edge is clear,
    /// since the outline of the quad gains corners too.
    Footprints FootprintsOf() const;
    /// The `outline` of the footprints.
    std::vector<Vec2> OutlineOf() const;
    /// Their `cover`: about the largest rectangle of opaque pixels.
    Rect CoverOf() const;

    /// A copy of `part`. Where that reaches outside, the pixels of the edge are repeated.
    Bitmap Cut(const SDL_Rect& part) const;
    /// A copy inside a transparent margin of one pixel.
    Bitmap WithMargin() const;
    Bitmap Halved() const;
    void CopyTo(Painter& painter, Texture& texture, glm::ivec2 corner) const;

private:
    int Pitch() const { return m_size.x * static_cast<int>(sizeof(std::uint32_t)); }
    /// A surface over these pixels, for SDL's own routines.
    Surface View() const;

    glm::ivec2 m_size{};
    std::vector<std::uint32_t> m_pixels;
};

/// A PNG file of a surface's pixels.
Result<std::string> EncodePng(SDL_Surface& picture);

}  // namespace hearthside
