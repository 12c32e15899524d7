#include "platform/video/Raster.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstring>

#include <emmintrin.h>

namespace hearthside::raster {
namespace {

constexpr std::int64_t kSubpixels = 1 << kSubpixelBits;

struct Corner {
    std::int64_t x;
    std::int64_t y;
};

/// Where a pixel lies on one edge's side of the triangle, along a row: at the pixel `x` of the row
/// whose value is `atStart` at its first pixel, it is `atStart + step * x`. A pixel is inside where
/// that is at least `least`.
struct Edge {
    std::int64_t step;
    std::int64_t least;
};

/// Rounds towards minus infinity, as shifting a negative number does.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return quotient * b > a ? quotient - 1 : quotient;
}

std::int64_t CeilDivide(std::int64_t a, std::int64_t b) {
    return -FloorDivide(-a, b);
}

/// Of two 16-bit channels in each lane, times a weight out of 255, rounded.
__m128i Scale255(__m128i values, __m128i weights) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(values, weights), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

/// One pixel's colour, filtered from the texels at and after `top` and `bottom`, as 16-bit channels:
/// across first, then down, each in 256ths and rounded.
__m128i Filter(const std::uint32_t* top, const std::uint32_t* bottom, int across, int down) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i lower = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    const auto lerp = [](__m128i pair, int weight) {
        const auto first = static_cast<short>(256 - weight);
        const auto second = static_cast<short>(weight);
        const __m128i weighted =
            _mm_mullo_epi16(pair, _mm_set_epi16(second, second, second, second, first, first, first, first));
        return _mm_add_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), _mm_set1_epi16(128));
    };
    const __m128i rows = _mm_srli_epi16(_mm_unpacklo_epi64(lerp(upper, across), lerp(lower, across)), 8);
    return _mm_srli_epi16(lerp(rows, down), 8);
}

class Sampler {
public:
    Sampler(const PixelRows& texture) : m_texture(texture) {}

    /// At `s`, `t` in texels from the top left corner of the texture's first texel, in 256ths.
    __m128i At(int s, int t) const {
        int column = s >> 8;
        int across = s & 255;
        if (column < 0) {
            column = 0;
            across = 0;
        }
        column = std::min(column, m_texture.size.x - 1);
        int row = t >> 8;
        int down = t & 255;
        if (row < 0) {
            row = 0;
            down = 0;
        }
        row = std::min(row, m_texture.size.y - 1);
        const std::uint32_t* top = m_texture.Row(row) + column;
        return Filter(top, top + m_texture.pitch, across, down);
    }

private:
    const PixelRows& m_texture;
};

/// How far a texel coordinate goes from pixel to pixel, down and across, in 256ths.
struct Plane {
    double atOrigin;
    double perX;
    double perY;

    double At(double x, double y) const { return atOrigin + perX * x + perY * y; }
};

}  // namespace

void Fill(const PixelRows& target, const SDL_Rect& area, std::uint32_t pixel) {
    for (int y = area.y; y < area.y + area.h; ++y)
        std::fill_n(target.Row(y) + area.x, area.w, pixel);
}

void Copy(const PixelRows& target, const PixelRows& from, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y)
        std::memcpy(target.Row(y) + area.x, from.Row(y) + area.x, sizeof(std::uint32_t) * area.w);
}

void DrawTriangle(const PixelRows& target, const SDL_Rect& clip, const PixelRows& texture,
                  const SDL_Vertex* corners, bool isBlended) {
    std::array<Corner, 3> fixed{};
    for (int i = 0; i < 3; ++i) {
        fixed[i] = {std::llround(double{corners[i].position.x} * kSubpixels),
                    std::llround(double{corners[i].position.y} * kSubpixels)};
    }
    const auto cross = [](Corner o, Corner a, Corner b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::array<int, 3> order{0, 1, 2};
    const std::int64_t area = cross(fixed[0], fixed[1], fixed[2]);
    if (area == 0)
        return;
    // Walked one way round, so that inside is where every edge's value is positive.
    if (area < 0)
        std::swap(order[1], order[2]);

    const std::int64_t minX = std::min({fixed[0].x, fixed[1].x, fixed[2].x});
    const std::int64_t maxX = std::max({fixed[0].x, fixed[1].x, fixed[2].x});
    const std::int64_t minY = std::min({fixed[0].y, fixed[1].y, fixed[2].y});
    const std::int64_t maxY = std::max({fixed[0].y, fixed[1].y, fixed[2].y});
    const int left = std::max(clip.x, static_cast<int>(FloorDivide(minX, kSubpixels)));
    const int right = std::min(clip.x + clip.w, static_cast<int>(CeilDivide(maxX, kSubpixels)) + 1);
    const int top = std::max(clip.y, static_cast<int>(FloorDivide(minY, kSubpixels)));
    const int bottom = std::min(clip.y + clip.h, static_cast<int>(CeilDivide(maxY, kSubpixels)) + 1);
    if (left >= right || top >= bottom)
        return;

    // At the centre of the pixel at the left of the first row, each edge's value and how it changes.
    const std::int64_t startX = left * kSubpixels + kSubpixels / 2;
    const std::int64_t startY = top * kSubpixels + kSubpixels / 2;
    std::array<Edge, 3> edges{};
    std::array<std::int64_t, 3> atStart{};
    std::array<std::int64_t, 3> perRow{};
    for (int i = 0; i < 3; ++i) {
        const Corner from = fixed[order[i]];
        const Corner to = fixed[order[(i + 1) % 3]];
        const std::int64_t dx = to.x - from.x;
        const std::int64_t dy = to.y - from.y;
        // A pixel centre that lies on an edge belongs to the triangle if the edge is on its left, or on
        // its top.
        const bool isTopLeft = dy < 0 || (dy == 0 && dx > 0);
        atStart[i] = dx * (startY - from.y) - dy * (startX - from.x);
        edges[i] = {-dy * kSubpixels, isTopLeft ? 0 : 1};
        perRow[i] = dx * kSubpixels;
    }

    // The texture coordinates, as a plane over the pixels, in 256ths of a texel.
    const SDL_Vertex& a = corners[0];
    const SDL_Vertex& b = corners[1];
    const SDL_Vertex& c = corners[2];
    const double x1 = b.position.x - a.position.x;
    const double y1 = b.position.y - a.position.y;
    const double x2 = c.position.x - a.position.x;
    const double y2 = c.position.y - a.position.y;
    const double determinant = x1 * y2 - x2 * y1;
    if (determinant == 0)
        return;
    const auto planeOf = [&](float SDL_FPoint::*axis, int texels) {
        const double scale = 256.0 * texels;
        const double d1 = (b.tex_coord.*axis - a.tex_coord.*axis) * scale;
        const double d2 = (c.tex_coord.*axis - a.tex_coord.*axis) * scale;
        const double perX = (d1 * y2 - d2 * y1) / determinant;
        const double perY = (d2 * x1 - d1 * x2) / determinant;
        // Texel centres lie half a texel in.
        const double atCorner = a.tex_coord.*axis * scale - 128;
        return Plane{atCorner - perX * a.position.x - perY * a.position.y, perX, perY};
    };
    const Plane s = planeOf(&SDL_FPoint::x, texture.size.x);
    const Plane t = planeOf(&SDL_FPoint::y, texture.size.y);

    const std::int64_t sStep = std::llround(s.perX * 65536);
    const std::int64_t tStep = std::llround(t.perX * 65536);
    const Sampler sampler(texture);
    const SDL_Color tint = a.color;
    const bool isTinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    const __m128i tintLanes = _mm_set_epi16(0, 0, 0, 0, tint.a, tint.r, tint.g, tint.b);
    const __m128i zero = _mm_setzero_si128();

    for (int y = top; y < bottom; ++y) {
        // Where the row's centres are inside all three edges.
        std::int64_t first = left;
        std::int64_t end = right;
        for (int i = 0; i < 3; ++i) {
            const std::int64_t value = atStart[i] + perRow[i] * (y - top);
            const auto [step, least] = edges[i];
            if (step > 0)
                first = std::max(first, left + CeilDivide(least - value, step));
            else if (step < 0)
                end = std::min(end, left + FloorDivide(value - least, -step) + 1);
            else if (value < least)
                end = first;
        }
        if (first >= end)
            continue;
        // Stepped in 65536ths of a 256th, which drift by less than one across the widest window.
        const double centreX = static_cast<double>(first) + 0.5;
        const double centreY = y + 0.5;
        std::int64_t across = std::llround(s.At(centreX, centreY) * 65536);
        std::int64_t down = std::llround(t.At(centreX, centreY) * 65536);
        std::uint32_t* pixel = target.Row(y) + first;
        for (std::int64_t x = first; x < end; ++x, ++pixel, across += sStep, down += tStep) {
            __m128i colour = sampler.At(static_cast<int>(across >> 16), static_cast<int>(down >> 16));
            if (isTinted)
                colour = Scale255(colour, tintLanes);
            if (isBlended) {
                const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(*pixel)), zero);
                const __m128i alpha = _mm_shufflelo_epi16(colour, _MM_SHUFFLE(3, 3, 3, 3));
                const __m128i kept = Scale255(under, _mm_sub_epi16(_mm_set1_epi16(255), alpha));
                colour = _mm_adds_epu8(_mm_packus_epi16(colour, zero), _mm_packus_epi16(kept, zero));
            } else {
                colour = _mm_packus_epi16(colour, zero);
            }
            *pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(colour));
        }
    }
}

}  // namespace hearthside::raster
