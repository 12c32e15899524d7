/*
 * Lays out a layer of `Ground` tiles on the corners of a board, so a board of w by h cells has (w
 * + 1) by (h + 1) tiles. Codes are stored as [column][row], with row 0 at the top. `setData`
 * rebuilds the layer from given codes, while `RedrawTiles` works the codes out from the cells
 * still covered and passes them to `setGrassData`, which reuses the tiles it has.
 */
#include "match3/views/MapGround.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/level/CornerCodes.h"

namespace hearthside {
namespace {

const Registration<MapGround> kRegistration("MapGround");

std::vector<std::vector<int>> CornerGrid(int w, int h) {
    return std::vector<std::vector<int>>(static_cast<std::size_t>(w + 1), std::vector<int>(h + 1, 0));
}

}  // namespace

void MapGround::Describe(Schema& schema) {
    schema.Field("m_ground", &MapGround::m_ground);
}

void MapGround::SizeTo(int w, int h) {
    m_colNum = h;
    m_rowNum = w;
    GetNode().SetSize({static_cast<float>(CeilWidth * (w + 1)), static_cast<float>(CeilWidth * (h + 1))});
}

// Needs `m_rowNum` and `m_colNum` set beforehand. With 9 columns, corner 0 lies at -4.5 cells, the
// board's left edge.
Ref<Ground> MapGround::MakeTile(int j, int i, int code) {
    const Ref<Node> tile = Instantiate(m_ground, GetNode());
    if (!tile)
        return nullptr;
    // Each tile is centred on its corner, the layer's middle being the board's.
    tile->SetLocalPosition(
        {static_cast<float>(CeilWidth) * (static_cast<float>(j) - static_cast<float>(m_rowNum) / 2),
         static_cast<float>(CeilWidth) * (static_cast<float>(m_colNum) / 2 - static_cast<float>(i))});
    tile->SetSize(Vec2{static_cast<float>(CeilWidth)});
    const Ref<Ground> ground = tile->Get<Ground>();
    if (ground) {
        ground->type = code;
        ground->Init();
    }
    return ground;
}

// Destroys the old tiles first, so it suits a layer drawn once rather than one that changes during
// play.
void MapGround::setData(int w, int h, const std::vector<std::vector<int>>& list) {
    GetNode().DestroyChildren();
    SizeTo(w, h);
    for (int i = 0; i <= h; ++i) {
        for (int j = 0; j <= w; ++j)
            MakeTile(j, i, list.at(static_cast<std::size_t>(j)).at(static_cast<std::size_t>(i)));
    }
}

// Makes only empty slots; the tiles themselves come with the first `setGrassData`.
void MapGround::InitGrassData(int w, int h) {
    SizeTo(w, h);
    GroundDataList = CornerGrid(w, h);
    m_grassList.assign(static_cast<std::size_t>(w + 1),
                       std::vector<Ref<Ground>>(static_cast<std::size_t>(h + 1)));
}

void MapGround::ResetGroundData(int width, int height) {
    GroundDataList = CornerGrid(width, height);
    for (int i = 0; i <= height; ++i) {
        for (int j = 0; j <= width; ++j)
            GroundDataList[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] =
                FrameCode(j, i, width, height);
    }
}

// Changes the code in place, so cuts from neighbouring cells add up on the corner they share.
void MapGround::changeData(int r, int c, int index) {
    int& code = GroundDataList.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c));
    code = AfterCut(code, static_cast<CornerPosition>(index));
}

void MapGround::RedrawTiles(int width, int height, const Grid<bool>& BoardData) {
    // Starts again from the full frame, so the result depends on `BoardData` alone and not on
    // earlier cuts.
    ResetGroundData(width, height);
    for (int i = 0; i < height; ++i) {
        for (int x = 0; x < width; ++x) {
            // Board rows count from the bottom and tile rows from the top: with a height of 9,
            // tile row 0 reads board row 8. Cells that are true stay covered.
            if (BoardData[{x, height - 1 - i}])
                continue;
            // An uncovered cell touches four corners, and the last argument names which of them is
            // being cut: upper left, upper right, lower left, lower right.
            changeData(x, i, 1);
            changeData(x + 1, i, 2);
            changeData(x, i + 1, 3);
            changeData(x + 1, i + 1, 4);
        }
    }
    setGrassData(width, height, GroundDataList);
}

void MapGround::setGrassData(int w, int h, const std::vector<std::vector<int>>& list) {
    m_colNum = h;
    m_rowNum = w;
    if (m_grassList.size() < static_cast<std::size_t>(w + 1))
        m_grassList.resize(static_cast<std::size_t>(w + 1));
    for (int i = 0; i <= h; ++i) {
        for (int j = 0; j <= w; ++j) {
            auto& column = m_grassList[static_cast<std::size_t>(j)];
            if (column.size() < static_cast<std::size_t>(h + 1))
                column.resize(static_cast<std::size_t>(h + 1));
            Ref<Ground>& tile = column[static_cast<std::size_t>(i)];
            const int code = list.at(static_cast<std::size_t>(j)).at(static_cast<std::size_t>(i));
            // An empty slot gets a new tile; a filled one only takes the new code and redraws,
            // which `Init` must do since changing `type` alone shows nothing.
            if (!tile) {
                tile = MakeTile(j, i, code);
            } else {
                tile->type = code;
                tile->Init();
            }
        }
    }
}

}  // namespace hearthside
