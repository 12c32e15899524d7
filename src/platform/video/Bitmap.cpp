#include "platform/video/Bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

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

Footprint::Footprint(std::vector<Rect> blended, const std::vector<Rect>& opaque)
    : parts(std::move(blended)), opaqueFrom(parts.size()) {
    parts.insert(parts.end(), opaque.begin(), opaque.end());
    if (parts.empty())
        return;
    share = 0;
    ink = parts.front();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const float area = parts[i].Area();
        share += area;
        opaqueShare += i >= opaqueFrom ? area : 0;
        ink = {glm::min(ink.min, parts[i].min), glm::max(ink.max, parts[i].max)};
    }
}

Rect Bitmap::CoverOf() const {
    // Found among cells of a few pixels, each opaque throughout, which is quick and loses little.
    constexpr int kCell = 4;
    /// Smaller than this many cells, it hides too little to be worth a rectangle.
    constexpr int kLeastCells = 8 * 8;
    const glm::ivec2 cells = m_size / kCell;
    if (cells.x <= 0 || cells.y <= 0)
        return {};
    // Row by row, how many opaque cells stand in each column down to it, and the largest rectangle that
    // rests on the row: each column's stack reaches out to the nearest lower ones on either side.
    std::vector<int> heights(static_cast<std::size_t>(cells.x) + 1, 0);
    std::vector<int> rising;
    int best = 0;
    SDL_Rect found{};
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            bool isOpaque = true;
            for (int y = row * kCell; y < (row + 1) * kCell && isOpaque; ++y) {
                for (int x = column * kCell; x < (column + 1) * kCell && isOpaque; ++x)
                    isOpaque = AlphaAt(x, y) == SDL_ALPHA_OPAQUE;
            }
            heights[column] = isOpaque ? heights[column] + 1 : 0;
        }
        rising.clear();
        for (int column = 0; column <= cells.x; ++column) {
            while (!rising.empty() && heights[rising.back()] >= heights[column]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (height * (column - left) > best) {
                    best = height * (column - left);
                    found = {left, row + 1 - height, column - left, height};
                }
            }
            rising.push_back(column);
        }
    }
    if (best < kLeastCells)
        return {};
    // A sample at the centre of a pixel on the edge reads none beyond it, but one a hair outward of the
    // centre does, since coordinates are rounded on their way to the texels: a pixel in from the edge
    // keeps clear of that.
    const Vec2 size(m_size);
    return {(Vec2(found.x, found.y) * float{kCell} + 1.0F) / size,
            (Vec2(found.x + found.w, found.y + found.h) * float{kCell} - 1.0F) / size};
}

std::vector<Vec2> Bitmap::OutlineOf() const {
    // The polygon bounded by a line in each of these many directions round the circle, each as far out
    // as the pixels that hold colour reach that way, so that it hugs a disc as closely as a square.
    constexpr int kSides = 16;
    /// Above this share of the whole, it leaves out too little to be worth its corners.
    constexpr float kMostShare = 0.9F;
    std::array<Vec2, kSides> directions{};
    std::array<float, kSides> reaches{};
    for (int i = 0; i < kSides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        directions[i] = {std::cos(angle), std::sin(angle)};
        reaches[i] = -std::numeric_limits<float>::infinity();
    }
    // A sample reads a pixel from half a pixel before it to half a pixel after it on each axis.
    const Vec2 size(m_size);
    for (int y = 0; y < m_size.y; ++y) {
        int left = 0;
        while (left < m_size.x && AlphaAt(left, y) == SDL_ALPHA_TRANSPARENT)
            ++left;
        if (left == m_size.x)
            continue;
        int right = m_size.x - 1;
        while (AlphaAt(right, y) == SDL_ALPHA_TRANSPARENT)
            --right;
        const Vec2 min = glm::max(Vec2(left, y) - 0.5F, Vec2(0));
        const Vec2 max = glm::min(Vec2(right, y) + 1.5F, size);
        for (int i = 0; i < kSides; ++i) {
            for (const Vec2 corner : {min, max, Vec2{min.x, max.y}, Vec2{max.x, min.y}})
                reaches[i] = std::max(reaches[i], glm::dot(corner, directions[i]));
        }
    }
    if (!std::isfinite(reaches[0]))
        return {};
    // Each corner is where the lines of two directions side by side cross.
    std::vector<Vec2> corners;
    float area = 0;
    const float sine = directions[1].y;
    for (int i = 0; i < kSides; ++i) {
        const Vec2 a = directions[i];
        const Vec2 b = directions[(i + 1) % kSides];
        const float reachA = reaches[i];
        const float reachB = reaches[(i + 1) % kSides];
        corners.push_back(Vec2{reachA * b.y - reachB * a.y, reachB * a.x - reachA * b.x} / sine);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        area += from.x * to.y - to.x * from.y;
    }
    if (std::abs(area) / 2 > kMostShare * size.x * size.y)
        return {};
    for (Vec2& corner : corners)
        corner /= size;
    return corners;
}

Footprints Bitmap::FootprintsOf() const {
    // Cells of at least this many pixels a side, at most this many across and down.
    constexpr int kLeastCell = 8;
    constexpr int kMostColumns = 16;
    constexpr int kMostBands = 12;
    constexpr std::size_t kMostParts = 24;
    /// Beyond this share of the whole, leaving out the rest is not worth it, unless this much is opaque.
    constexpr float kMostShare = 0.8F;
    constexpr float kLeastOpaqueShare = 0.25F;
    const int columns = std::min(kMostColumns, m_size.x / kLeastCell);
    const int bands = std::min(kMostBands, m_size.y / kLeastCell);
    if (IsOpaque())
        return {.cover = CoverOf()};
    Footprints footprints{.outline = OutlineOf(), .cover = CoverOf()};
    if (columns < 2 || bands < 2)
        return footprints;
    const auto edgeOf = [](int cell, int cells, int side) { return cell * side / cells; };

    // A filtered sample reads the two pixels nearest to it on each axis, so each cell looks one pixel
    // beyond its edges: in each row, the cells that hold any colour, and those that are opaque throughout.
    std::vector<std::uint32_t> rowCells(m_size.y);
    std::vector<std::uint32_t> rowOpaqueCells(m_size.y);
    for (int y = 0; y < m_size.y; ++y) {
        for (int cell = 0; cell < columns; ++cell) {
            const int from = std::max(edgeOf(cell, columns, m_size.x) - 1, 0);
            const int to = std::min(edgeOf(cell + 1, columns, m_size.x) + 1, m_size.x);
            bool isOpaque = true;
            for (int x = from; x < to; ++x) {
                const std::uint8_t alpha = AlphaAt(x, y);
                if (alpha != SDL_ALPHA_TRANSPARENT)
                    rowCells[y] |= 1U << cell;
                isOpaque = isOpaque && alpha == SDL_ALPHA_OPAQUE;
            }
            if (isOpaque)
                rowOpaqueCells[y] |= 1U << cell;
        }
    }
    const auto rowsNear = [&](int top, int bottom) {
        return std::pair{std::max(top - 1, 0), std::min(bottom + 1, m_size.y)};
    };
    const auto cellsNear = [&](int y) {
        std::uint32_t cells = 0;
        for (auto [near, end] = rowsNear(y, y + 1); near < end; ++near)
            cells |= rowCells[near];
        return cells;
    };

    struct Band {
        int top = 0;
        int bottom = 0;
        std::uint32_t cells = 0;
        std::uint32_t opaqueCells = 0;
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
        next.opaqueCells = next.cells;
        for (auto [y, end] = rowsNear(next.top, next.bottom); y < end; ++y)
            next.opaqueCells &= rowOpaqueCells[y];
        if (!kept.empty() && kept.back().bottom == next.top && kept.back().cells == next.cells &&
            kept.back().opaqueCells == next.opaqueCells)
            kept.back().bottom = next.bottom;
        else
            kept.push_back(next);
    }

    const Vec2 size(m_size);
    const auto rectangleOf = [&](int firstCell, int endCell, int top, int bottom) {
        return Rect{Vec2(static_cast<float>(edgeOf(firstCell, columns, m_size.x)), top) / size,
                    Vec2(static_cast<float>(edgeOf(endCell, columns, m_size.x)), bottom) / size};
    };
    const auto isWorthIt = [](const Footprint& footprint) {
        return footprint.share <= kMostShare || footprint.opaqueShare >= kLeastOpaqueShare;
    };
    const auto partsOf = [&](bool isSpanOnly) {
        std::vector<Rect> blended;
        std::vector<Rect> opaque;
        for (const Band& band : kept) {
            const auto kindOf = [&](int cell) {
                const std::uint32_t bit = 1U << cell;
                if (isSpanOnly)
                    return cell >= std::countr_zero(band.cells) && (band.cells >> cell) != 0 ? 1 : 0;
                return (band.cells & bit) == 0 ? 0 : (band.opaqueCells & bit) != 0 ? 2 : 1;
            };
            for (int cell = 0; cell < columns;) {
                const int kind = kindOf(cell);
                int end = cell + 1;
                while (end < columns && kindOf(end) == kind)
                    ++end;
                if (kind != 0)
                    (kind == 2 ? opaque : blended).push_back(rectangleOf(cell, end, band.top, band.bottom));
                cell = end;
            }
        }
        return Footprint(std::move(blended), opaque);
    };
    footprints.upright = partsOf(false);
    if (footprints.upright.parts.size() > kMostParts)
        footprints.upright = partsOf(true);
    if (!isWorthIt(footprints.upright))
        footprints.upright = {};

    // The grid's cells, each on its own, where a filtered sample two pixels in from the edge reads
    // only transparent pixels.
    constexpr int kClearEdge = 2;
    bool isEdgeClear = m_size.x > 2 * kClearEdge && m_size.y > 2 * kClearEdge;
    for (int y = 0; y < m_size.y && isEdgeClear; ++y) {
        for (int x = 0; x < m_size.x && isEdgeClear; ++x) {
            const bool isEdge = std::min({x, y, m_size.x - 1 - x, m_size.y - 1 - y}) < kClearEdge;
            isEdgeClear = !isEdge || AlphaAt(x, y) == SDL_ALPHA_TRANSPARENT;
        }
    }
    if (!isEdgeClear)
        return footprints;
    std::vector<Rect> blendedCells;
    std::vector<Rect> opaqueCells;
    for (int band = 0; band < bands; ++band) {
        const int top = edgeOf(band, bands, m_size.y);
        const int bottom = edgeOf(band + 1, bands, m_size.y);
        std::uint32_t cells = 0;
        for (int y = top; y < bottom; ++y)
            cells |= cellsNear(y);
        std::uint32_t opaque = cells;
        for (auto [y, end] = rowsNear(top, bottom); y < end; ++y)
            opaque &= rowOpaqueCells[y];
        for (int cell = 0; cell < columns; ++cell) {
            if ((cells >> cell & 1U) != 0)
                ((opaque >> cell & 1U) != 0 ? opaqueCells : blendedCells)
                    .push_back(rectangleOf(cell, cell + 1, top, bottom));
        }
    }
    footprints.turned = Footprint(std::move(blendedCells), opaqueCells);
    if (!isWorthIt(footprints.turned))
        footprints.turned = {};
    return footprints;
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

void Bitmap::CopyTo(Painter& painter, Texture& texture, glm::ivec2 corner) const {
    const SDL_Rect target{corner.x, corner.y, m_size.x, m_size.y};
    painter.Update(texture, target, m_pixels.data(), Pitch());
}

Result<std::string> EncodePng(SDL_Surface& picture) {
    // Room for pixels that don't compress at all.
    std::string png(static_cast<std::size_t>(picture.pitch + 1) * picture.h * 9 / 8 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    if (IMG_SavePNG_RW(&picture, stream.get(), SDL_FALSE) != 0)
        return SdlFailure("can't encode the picture");
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

Surface Bitmap::View() const {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(m_pixels.data()), m_size.x,
                                                      m_size.y, SDL_BITSPERPIXEL(kFormat), Pitch(), kFormat));
}

}  // namespace hearthside
