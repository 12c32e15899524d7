#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace hearthside {

/// Gathers the parts of a window that changed into a few rectangles that cover them. Without a GPU,
/// drawing costs by the pixel and each rectangle is drawn and sent in a pass of its own; so changes far
/// apart, such as sparkles in two corners, stay apart, while those close together share one rectangle.
class ChangedAreas {
public:
    explicit ChangedAreas(glm::ivec2 windowSize) : m_windowSize(windowSize) {}

    void Add(const Rect& area);
    /// Covering all that was added, in whole pixels inside the window; none when nothing was.
    std::vector<Rect> Cover() const;

private:
    /// Rectangles made of the cells of a grid that the added areas touch.
    std::vector<Rect> CoverWithCells(int cell) const;

    glm::ivec2 m_windowSize;
    std::vector<Rect> m_added;
};

}  // namespace hearthside
