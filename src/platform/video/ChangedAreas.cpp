#include "platform/video/ChangedAreas.h"

#include <algorithm>
#include <cmath>

namespace hearthside {
namespace {

/// The side of the finest cells, in pixels.
constexpr int kFinestCell = 16;
constexpr int kCoarsestCell = 128;
/// More rectangles than this from the grid, and its cells are made coarser.
constexpr std::size_t kMostCellRects = 48;
/// What a pass of its own costs, as pixels drawn: two rectangles that a union covers with fewer more
/// pixels than this are drawn as one.
constexpr float kPassCost = 48 * 48;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// The pixels that drawing the union of the two costs beyond drawing each alone.
float MergeCost(const Rect& a, const Rect& b) {
    return Union(a, b).Area() - a.Area() - b.Area() + a.Intersection(b).Area();
}

/// Merges the pair that costs least while one costs no more than a pass, or there are more than `most`.
/// What each pair costs is kept, and worked out again only for the rectangle that a merge grows.
void MergeClosest(std::vector<Rect>& rects, std::size_t most) {
    std::vector<std::vector<float>> costs(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            costs[i].push_back(MergeCost(rects[i], rects[j]));
    }
    // `costs[i][j - i - 1]` is that of rectangles i and j, for i below j.
    const auto costOf = [&](std::size_t i, std::size_t j) -> float& { return costs[i][j - i - 1]; };
    while (rects.size() > 1) {
        float cheapest = 0;
        std::size_t first = 0;
        std::size_t second = 0;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const float cost = costOf(i, j);
                if (second == 0 || cost < cheapest) {
                    cheapest = cost;
                    first = i;
                    second = j;
                }
            }
        }
        if (cheapest > kPassCost && rects.size() <= most)
            return;
        rects[first] = Union(rects[first], rects[second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
        for (std::size_t i = 0; i < second; ++i)
            costs[i].erase(costs[i].begin() + static_cast<std::ptrdiff_t>(second - i - 1));
        costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(second));
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (i == first)
                continue;
            const auto [low, high] = std::minmax(i, first);
            costOf(low, high) = MergeCost(rects[low], rects[high]);
        }
    }
}

}  // namespace

void ChangedAreas::Add(const Rect& area) {
    // Filtering may reach a pixel beyond a quad's edge.
    const Rect pixels =
        Rect{glm::floor(area.min) - 1.0F, glm::ceil(area.max) + 1.0F}.Intersection({{0, 0}, m_windowSize});
    if (!area.IsEmpty() && !pixels.IsEmpty())
        m_added.push_back(pixels);
}

std::vector<Rect> ChangedAreas::Cover() const {
    if (m_added.size() <= 1)
        return m_added;
    std::vector<Rect> rects;
    for (int cell = kFinestCell; cell <= kCoarsestCell; cell *= 2) {
        rects = CoverWithCells(cell);
        if (rects.size() <= kMostCellRects)
            break;
    }
    MergeClosest(rects, m_mostRects);
    return rects;
}

std::vector<Rect> ChangedAreas::CoverWithCells(int cell) const {
    const glm::ivec2 cells = (m_windowSize + cell - 1) / cell;
    std::vector<bool> isTouched(static_cast<std::size_t>(cells.x) * cells.y);
    // The added areas, to trim the cells that they touch back to.
    Rect bounds = m_added.front();
    for (const Rect& area : m_added) {
        bounds = Union(bounds, area);
        const glm::ivec2 min = glm::ivec2(area.min) / cell;
        const glm::ivec2 max = (glm::ivec2(area.max) + cell - 1) / cell;
        for (int y = min.y; y < max.y; ++y)
            std::fill_n(isTouched.begin() + y * cells.x + min.x, max.x - min.x, true);
    }

    // Runs of touched cells along each row, each run going on down while the rows below have one alike.
    std::vector<Rect> rects;
    std::vector<Rect> open;
    std::vector<Rect> stillOpen;
    for (int y = 0; y <= cells.y; ++y) {
        stillOpen.clear();
        for (int x = 0; y < cells.y && x < cells.x;) {
            if (!isTouched[y * cells.x + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < cells.x && isTouched[y * cells.x + x])
                ++x;
            const Rect run{Vec2(start, y) * float(cell), Vec2(x, y + 1) * float(cell)};
            const auto above = std::ranges::find_if(
                open, [&](const Rect& rect) { return rect.min.x == run.min.x && rect.max.x == run.max.x; });
            if (above == open.end()) {
                stillOpen.push_back(run);
            } else {
                stillOpen.push_back({above->min, run.max});
                above->max.x = above->min.x;
            }
        }
        for (const Rect& rect : open) {
            if (!rect.IsEmpty())
                rects.push_back(rect.Intersection(bounds));
        }
        std::swap(open, stillOpen);
    }
    return rects;
}

}  // namespace hearthside
