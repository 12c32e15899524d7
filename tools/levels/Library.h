#pragma once

#include "levels/Drawing.h"

namespace hearthside::levels {

/// The outline of a board, with a motif of its own drawn into it.
struct Shape {
    std::string name;
    Drawing drawing;
    int firstLevel;
    /// Its cells. Shapes that differ only in their motif or their teleports have the same.
    std::vector<Cell> outline;

    bool HasTeleports() const { return !drawing.Find('(').empty(); }
};

/// The hand-drawn stock that generated levels are made from.
struct Library {
    std::vector<Shape> shapes;
    std::vector<Drawing> motifs;

    /// From shapes.txt and motifs.txt in that folder.
    static Library Read(const std::filesystem::path& folder);
};

}  // namespace hearthside::levels
