#include "platform/video/Bitmap.h"

#include <algorithm>

#include <SDL_image.h>

namespace hearthside {

Bitmap::Bitmap(glm::ivec2 size, std::uint32_t pixel) : m_size(size), m_pixels(Area(), pixel) {}

Bitmap::Bitmap(const Surface& surface) {
    const Surface converted(surface ? SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0) : nullptr);
    if (!converted)
        return;
    *this = Bitmap({converted->w, converted->h}, 0);
    SDL_PremultiplyAlpha(m_size.x, m_size.y, kFormat, converted->pixels, converted->pitch, kFormat,
                         m_pixels.data(), Pitch());
}

Bitmap Bitmap::Decode(std::string_view png) {
    // The decoder's own start-up is not safe on two threads at once.
    [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG);
    const Stream stream = StreamOf(png);
    return Bitmap(Surface(stream && IMG_isPNG(stream.get()) ? IMG_LoadPNG_RW(stream.get()) : nullptr));
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(m_pixels, [](std::uint32_t pixel) { return pixel >> 24 == SDL_ALPHA_OPAQUE; });
}

SDL_Rect Bitmap::Ink() const {
    glm::ivec2 min = m_size;
    glm::ivec2 max{};
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < m_size.x; ++x) {
            if (AlphaAt(x, y) == SDL_ALPHA_TRANSPARENT)
                continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x + 1, y + 1});
        }
    }
    return max.x > 0 ? SDL_Rect{min.x, min.y, max.x - min.x, max.y - min.y} : SDL_Rect{};
}

std::vector<Rect> Bitmap::Footprint() const {
    // Cells of at least this many pixels a side, at most this many across and down.
    constexpr int kLeastCell = 8;
    constexpr int kMostColumns = 16;
    constexpr int kMostBands = 8;
    constexpr std::size_t kMostParts = 12;
    constexpr float kMostShare = 0.8F;
    const int columns = std::min(kMostColumns, m_size.x / kLeastCell);
    const int bands = std::min(kMostBands, m_size.y / kLeastCell);
    if (columns < 2 || bands < 2 || IsOpaque())
        return {};
    const auto edgeOf = [](int cell, int cells, int side) { return cell * side / cells; };

    // A filtered sample reads the two pixels nearest to it on each axis, so each cell looks one pixel
    // beyond its edges.
    std::vector<std::uint32_t> rowCells(m_size.y);
    for (int y = 0; y < m_size.y; ++y) {
        for (int cell = 0; cell < columns; ++cell) {
            const int from = std::max(edgeOf(cell, columns, m_size.x) - 1, 0);
            const int to = std::min(edgeOf(cell + 1, columns, m_size.x) + 1, m_size.x);
            for (int x = from; x < to; ++x) {
                if (AlphaAt(x, y) != SDL_ALPHA_TRANSPARENT) {
                    rowCells[y] |= 1U << cell;
                    break;
                }
            }
        }
    }
    const auto cellsNear = [&](int y) {
        std::uint32_t cells = 0;
        for (int near = std::max(y - 1, 0); near <= std::min(y + 1, m_size.y - 1); ++near)
            cells |= rowCells[near];
        return cells;
    };

    struct Band {
        int top = 0;
        int bottom = 0;
        std::uint32_t cells = 0;
    };
    std::vector<Band> kept;
    for (int band = 0; band < bands; ++band) {
        Band next{.top = edgeOf(band, bands, m_size.y), .bottom = edgeOf(band + 1, bands, m_size.y)};
        for (int y = next.top; y < next.bottom; ++y)
            next.cells |= cellsNear(y);
        if (next.cells == 0)
            continue;
        while (cellsNear(next.top) == 0)
            ++next.top;
        while (cellsNear(next.bottom - 1) == 0)
            --next.bottom;
        if (!kept.empty() && kept.back().bottom == next.top && kept.back().cells == next.cells)
            kept.back().bottom = next.bottom;
        else
            kept.push_back(next);
    }

    const Vec2 size(m_size);
    const auto partsOf = [&](bool isSpanOnly) {
        std::vector<Rect> parts;
        for (const Band& band : kept) {
            for (int cell = 0; cell < columns;) {
                if ((band.cells >> cell & 1U) == 0) {
                    ++cell;
                    continue;
                }
                int end = cell + 1;
                while (end < columns && (isSpanOnly ? band.cells >> end != 0 : (band.cells >> end & 1U) != 0))
                    ++end;
                parts.push_back(
                    {Vec2(static_cast<float>(edgeOf(cell, columns, m_size.x)), band.top) / size,
                     Vec2(static_cast<float>(edgeOf(end, columns, m_size.x)), band.bottom) / size});
                cell = end;
            }
        }
        return parts;
    };
    std::vector<Rect> parts = partsOf(false);
    if (parts.size() > kMostParts)
        parts = partsOf(true);
    float share = 0;
    for (const Rect& part : parts)
        share += part.Size().x * part.Size().y;
    return share > kMostShare ? std::vector<Rect>{} : parts;
}

Bitmap Bitmap::Cut(const SDL_Rect& part) const {
    Bitmap cut({part.w, part.h}, 0);
    auto target = cut.m_pixels.begin();
    for (int y = part.y; y < part.y + part.h; ++y) {
        const int row = std::clamp(y, 0, m_size.y - 1) * m_size.x;
        for (int x = part.x; x < part.x + part.w; ++x)
            *target++ = m_pixels[row + std::clamp(x, 0, m_size.x - 1)];
    }
    return cut;
}

Bitmap Bitmap::WithMargin() const {
    Bitmap framed(m_size + 2, 0);
    for (int y = 0; y < m_size.y; ++y)
        std::copy_n(&m_pixels[y * m_size.x], m_size.x, &framed.m_pixels[(y + 1) * framed.m_size.x + 1]);
    return framed;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((m_size + 1) / 2, 0);
    SDL_SoftStretchLinear(View().get(), nullptr, half.View().get(), nullptr);
    return half;
}

void Bitmap::CopyTo(SDL_Texture* texture, glm::ivec2 corner) const {
    const SDL_Rect target{corner.x, corner.y, m_size.x, m_size.y};
    SDL_UpdateTexture(texture, &target, m_pixels.data(), Pitch());
}

Surface Bitmap::View() const {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(m_pixels.data()), m_size.x,
                                                      m_size.y, SDL_BITSPERPIXEL(kFormat), Pitch(), kFormat));
}

}  // namespace hearthside
