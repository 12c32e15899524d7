#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Geometry.h"

namespace hearthside {

/// Gathers the parts of a window that changed into a few rectangles that cover them. Without a GPU,
/// drawing costs by the pixel and each rectangle is drawn and sent in a pass of its own; so changes far
/// apart, such as sparkles in two corners, stay apart, while those close together share one rectangle.
class ChangedAreas {
public:
    /// In at most `mostRects` rectangles, unless there are fewer than 2.
    explicit ChangedAreas(glm::ivec2 windowSize, std::size_t mostRects = 16)
        : m_windowSize(windowSize), m_mostRects(std::max<std::size_t>(mostRects, 2)) {}

    void Add(const Rect& area);
    /// Covering all that was added, in whole pixels inside the window; none when nothing was.
    std::vector<Rect> Cover() const;

private:
    /// Rectangles made of the cells of a grid that the added areas touch.
    std::vector<Rect> CoverWithCells(int cell) const;

    glm::ivec2 m_windowSize;
    std::size_t m_mostRects;
    std::vector<Rect> m_added;
};

}  // namespace hearthside
