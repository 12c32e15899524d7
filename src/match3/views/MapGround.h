#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match3/model/Grid.h"
#include "match3/views/Ground.h"

namespace hearthside {

/// A board's tiles, laid corner by corner: a board of W by H cells has (W + 1) by (H + 1) corners, and
/// each carries one tile of its corner code. The level's background is drawn once from the codes of
/// its file; the grass (or oil) layer works its codes out from the cells that it covers and redraws
/// them in place as it spreads. Corners are (j, i), j from the left and i from the top.
class MapGround : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr int CeilWidth = 80;

    /// Replaces every tile with those of `list`, indexed [j][i].
    void setData(int w, int h, const std::vector<std::vector<int>>& list);
    /// Gets ready to work out codes for a board of that size; draws nothing.
    void InitGrassData(int w, int h);
    /// Writes the frame of a board without holes into `GroundDataList`.
    void ResetGroundData(int width, int height);
    /// Cuts a cell out at corner (r, c), which is its corner `index`: 1 upper left, 2 upper right,
    /// 3 lower left, 4 lower right.
    void changeData(int r, int c, int index);
    /// Works the codes out afresh from the cells that are covered, indexed by cell, and redraws.
    void RedrawTiles(int width, int height, const Grid<bool>& BoardData);
    /// Gives the tiles of `list` their codes, making those that don't exist yet.
    void setGrassData(int w, int h, const std::vector<std::vector<int>>& list);

    /// The template of a tile.
    std::string m_ground;
    int m_colNum = 0;
    int m_rowNum = 0;
    /// Indexed [j][i].
    std::vector<std::vector<int>> GroundDataList;
    std::vector<std::vector<Ref<Ground>>> m_grassList;

private:
    Ref<Ground> MakeTile(int j, int i, int code);
    void SizeTo(int w, int h);
};

}  // namespace hearthside
