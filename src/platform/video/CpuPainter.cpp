#include "platform/video/CpuPainter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace hearthside {
namespace {

/// A frame of up to 1.5 million pixels, which one core draws in 5 to 10 ms, is drawn by one: a second
/// core that shares such a frame costs about a quarter more in all, and each more again, as each brings
/// the frame's pictures into caches of its own.
constexpr double kMostPixelsForOne = 1500000;
/// Beyond that, what each core is given, about two milliseconds of drawing, so that a frame just larger
/// takes four; the busiest frames, which blend some 14 million pixels, are drawn by every core.
constexpr double kPixelsPerThread = 400000;
/// About as many as there are bands of rows in a small window.
constexpr unsigned kMostThreads = 16;

/// A mark for texels as they stand, which no other texels, of this texture or another, ever have.
std::uint64_t NewStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

/// Pixels kept with a column and a row more, repeating the last, for filtering.
class CpuTexture : public Texture {
public:
    explicit CpuTexture(glm::ivec2 size)
        : pixels(static_cast<std::size_t>(size.x + 1) * (size.y + 1), 0xFF000000),
          rows{pixels.data(), size.x + 1, size} {}

    std::vector<std::uint32_t> pixels;
    PixelRows rows;
    std::uint64_t stamp = NewStamp();
};

const PixelRows& RowsOf(const Texture& texture) {
    return static_cast<const CpuTexture&>(texture).rows;
}

std::uint64_t StampOf(const Texture& texture) {
    return static_cast<const CpuTexture&>(texture).stamp;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

int Threads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));
}

}  // namespace

CpuPainter::CpuPainter() : m_bands(Threads()) {}

void CpuPainter::SetWindow(const PixelRows& window) {
    Flush();
    m_window = window;
}

OwnedTexture CpuPainter::MakeTexture(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0)
        return nullptr;
    return std::make_unique<CpuTexture>(size);
}

void CpuPainter::Update(Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) {
    // What was asked for before draws from the texels as they were.
    Flush();
    const PixelRows& rows = RowsOf(texture);
    static_cast<CpuTexture&>(texture).stamp = NewStamp();
    const SDL_Rect inside = Intersection(area, {0, 0, rows.size.x, rows.size.y});
    const auto* source = static_cast<const std::byte*>(pixels);
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        const std::byte* row = source + static_cast<std::ptrdiff_t>(y - area.y) * pitch +
                               static_cast<std::ptrdiff_t>(inside.x - area.x) * sizeof(std::uint32_t);
        std::memcpy(rows.Row(y) + inside.x, row, sizeof(std::uint32_t) * inside.w);
        rows.Row(y)[rows.size.x] = rows.Row(y)[rows.size.x - 1];
    }
    if (inside.y + inside.h == rows.size.y)
        std::memcpy(rows.Row(rows.size.y), rows.Row(rows.size.y - 1), sizeof(std::uint32_t) * rows.pitch);
}

bool CpuPainter::SetTarget(Texture* target) {
    // What is drawn on it changes its texels.
    if (target)
        static_cast<CpuTexture*>(target)->stamp = NewStamp();
    m_target = target;
    return true;
}

PixelRows CpuPainter::TargetRows() const {
    return m_target ? RowsOf(*m_target) : m_window;
}

void CpuPainter::SetClip(const SDL_Rect* area) {
    m_clip = area ? std::optional(*area) : std::nullopt;
}

SDL_Rect CpuPainter::Clip() const {
    const PixelRows target = TargetRows();
    const SDL_Rect all{0, 0, target.size.x, target.size.y};
    return m_clip ? Intersection(*m_clip, all) : all;
}

void CpuPainter::FillBlack() {
    const SDL_Rect clip = Clip();
    if (SDL_RectEmpty(&clip))
        return;
    m_drawings.push_back({.kind = Drawing::Kind::Fill,
                          .target = TargetRows(),
                          .clip = clip,
                          .top = clip.y,
                          .bottom = clip.y + clip.h});
    m_work += static_cast<double>(clip.w) * clip.h;
}

void CpuPainter::Copy(const Texture& from, const SDL_Rect& area) {
    const PixelRows& source = RowsOf(from);
    const SDL_Rect clip = Intersection(Intersection(Clip(), area), {0, 0, source.size.x, source.size.y});
    if (SDL_RectEmpty(&clip))
        return;
    m_drawings.push_back({.kind = Drawing::Kind::Copy,
                          .target = TargetRows(),
                          .clip = clip,
                          .source = &source,
                          .top = clip.y,
                          .bottom = clip.y + clip.h});
    m_work += static_cast<double>(clip.w) * clip.h;
}

void CpuPainter::Draw(const Texture& texture, std::span<const SDL_Vertex> triangles, Blend blend) {
    const SDL_Rect clip = Clip();
    if (SDL_RectEmpty(&clip))
        return;
    const PixelRows target = TargetRows();
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const SDL_Vertex* corners = &triangles[first];
        if (!raster::IsNear(corners))
            continue;
        const auto [top, bottom] =
            std::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y});
        const auto [left, right] =
            std::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
        const int firstRow = std::max(clip.y, static_cast<int>(std::floor(top)));
        const int endRow = std::min(clip.y + clip.h, static_cast<int>(std::ceil(bottom)) + 1);
        if (firstRow >= endRow || right < static_cast<float>(clip.x) ||
            left > static_cast<float>(clip.x + clip.w))
            continue;
        m_drawings.push_back({.kind = Drawing::Kind::Triangle,
                              .target = target,
                              .clip = clip,
                              .source = &RowsOf(texture),
                              .sourceStamp = StampOf(texture),
                              .corner = m_corners.size(),
                              .top = firstRow,
                              .bottom = endRow,
                              .isBlended = blend == Blend::Over});
        m_corners.insert(m_corners.end(), corners, corners + 3);
        // Half of the box around it, inside the clip.
        const float width =
            std::min(right, static_cast<float>(clip.x + clip.w)) - std::max(left, static_cast<float>(clip.x));
        m_work += 0.5 * width * (endRow - firstRow);
    }
}

void CpuPainter::Flush() {
    if (m_drawings.empty())
        return;
    int rows = 0;
    for (const Drawing& drawing : m_drawings)
        rows = std::max(rows, drawing.bottom);
    const int threads =
        m_work <= kMostPixelsForOne ? 1 : static_cast<int>(std::ceil(m_work / kPixelsPerThread));
    // The rows filtered across are for one thread to draw from.
    raster::AcrossFiltered* kept = threads == 1 ? &m_acrossFiltered : nullptr;
    const auto drawRows = [this, kept](int top, int bottom) { DrawRows(top, bottom, kept); };
    m_bands.Run(rows, threads, drawRows);
    m_acrossFiltered.EndFlush();
    m_drawings.clear();
    m_corners.clear();
    m_work = 0;
}

void CpuPainter::DrawRows(int top, int bottom, raster::AcrossFiltered* kept) const {
    for (const Drawing& drawing : m_drawings) {
        if (drawing.bottom <= top || drawing.top >= bottom)
            continue;
        const SDL_Rect clip = Intersection(drawing.clip, {0, top, drawing.target.size.x, bottom - top});
        switch (drawing.kind) {
        case Drawing::Kind::Fill: raster::Fill(drawing.target, clip, 0xFF000000); break;
        case Drawing::Kind::Copy: raster::Copy(drawing.target, *drawing.source, clip); break;
        case Drawing::Kind::Triangle:
            raster::DrawTriangle(drawing.target, clip, *drawing.source, &m_corners[drawing.corner],
                                 drawing.isBlended, kept, drawing.sourceStamp);
            break;
        }
    }
}

bool CpuPainter::Read(const SDL_Rect& area, void* pixels, int pitch) {
    Flush();
    const PixelRows target = TargetRows();
    if (SDL_RectEmpty(&area) || area.x < 0 || area.y < 0 || area.x + area.w > target.size.x ||
        area.y + area.h > target.size.y)
        return false;
    auto* into = static_cast<std::byte*>(pixels);
    for (int y = area.y; y < area.y + area.h; ++y)
        std::memcpy(into + static_cast<std::ptrdiff_t>(y - area.y) * pitch, target.Row(y) + area.x,
                    sizeof(std::uint32_t) * area.w);
    return true;
}

}  // namespace hearthside
