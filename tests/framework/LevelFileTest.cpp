/*
 * Checks the codes that draw the ground around a board's cells, and the reading, writing and
 * checking of level files. SmallLevel supplies a sound level, which the tests change before
 * passing it to CheckLevel or through LevelFileText and ParseLevel. The corner codes are compared
 * with lists written out by hand, and then, over whole sets of outlines, with the cells that
 * surround each corner.
 */
#include <array>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/level/CornerCodes.h"
#include "framework/level/LevelCheck.h"
#include "framework/level/LevelFile.h"

namespace hearthside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The level passes the check as it stands, so a refusal after one change is due to that change.
MapData SmallLevel(int width = 4, int height = 3) {
    MapData map = MapData::Blank(width, height);
    map.targets = {{Goal::Wood, 3}};
    map.creators = {{PieceType::Colour2, 5}};
    return map;
}

TEST(CornerCodes, FrameABoardAndCutOutItsHoles) {
    // A board of w by h cells has (w + 1)(h + 1) corners, listed from the top row down: 4 for one
    // cell, 20 for 4 by 3. The last digit of a code chooses the picture, and the tens tell how it
    // is turned. Code 10 is picture 0, a lone cell at the lower left, turned so that the cell lies
    // at the lower right.
    EXPECT_THAT(MapData::Blank(1, 1).groundData, ElementsAre(10, 0, 30, 40));
    EXPECT_THAT(MapData::Blank(4, 3).groundData,
                ElementsAre(10, 7, 17, 7, 2, 67, 11, 1, 11, 57, 77, 1, 11, 1, 47, 30, 27, 37, 27, 42));
    EXPECT_THAT(CornerCodes(3, 3,
                            [](Cell cell) {
                                return cell != Cell{1, 1};
                            }),
                ElementsAre(10, 7, 17, 0, 67, 35, 25, 47, 77, 15, 5, 57, 30, 27, 37, 40));
    EXPECT_THAT(CornerCodes(2, 2,
                            [](Cell cell) {
                                // Cells count y upwards, so (0, 1) is the upper-left cell here,
                                // and the outer corner beside it gets 8, an empty picture.
                                return cell != Cell{0, 1};
                            }),
                ElementsAre(8, 12, 2, 12, 5, 57, 32, 37, 40));
    EXPECT_THAT(CornerCodes(5, 4, [](Cell) { return false; }), testing::Each(8));
}

// What each corner picture shows as drawn, quarter by quarter (upper left, upper right, lower left, lower
// right): 0 nothing, 1 a cell of the tone of the board's upper-left cell, 2 one of the other tone.
constexpr std::array<std::array<int, 4>, 10> kPictureQuarters{{
    {0, 0, 1, 0},
    {2, 1, 1, 2},
    {0, 0, 2, 0},
    {2, 0, 0, 2},
    {1, 0, 0, 1},
    {0, 2, 2, 1},
    {0, 1, 1, 2},
    {0, 0, 1, 2},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
}};

/// The first corner of any outline of this size whose laid picture differs from the cells around it.
std::string FirstMisdrawnCorner(int width, int height) {
    const Vec2 kQuarterCentres[] = {{-20, 20}, {20, 20}, {-20, -20}, {20, -20}};
    // Each number is one outline, with a set bit for a missing cell: 512 of them for 3 by 3 cells
    // and 4096 for 4 by 3.
    for (int holes = 0; holes < 1 << (width * height); ++holes) {
        const auto isTiled = [&](Cell cell) {
            // The bits run row by row from the top while y counts upwards, hence the flip.
            return (holes >> ((height - 1 - cell.y) * width + cell.x) & 1) == 0;
        };
        const std::vector<int> codes = CornerCodes(width, height, isTiled);
        for (int row = 0; row <= height; ++row) {
            for (int column = 0; column <= width; ++column) {
                const int code = codes[row * (width + 1) + column];
                const CornerTurn turn = TurnOfCorner(code);
                const Transform laid = Transform::Of({}, turn.degrees, turn.scale);
                std::array<int, 4> shown{};
                for (int quarter = 0; quarter < 4; ++quarter) {
                    const Vec2 at = laid * kQuarterCentres[quarter];
                    // The turn can carry a quarter to another place, so its index is read from the
                    // laid point: (20, -20) gives 1 + 2 = 3, the lower right.
                    shown[(at.x > 0 ? 1 : 0) + (at.y < 0 ? 2 : 0)] = kPictureQuarters.at(code % 10)[quarter];
                }
                std::array<int, 4> around{};
                for (int quarter = 0; quarter < 4; ++quarter) {
                    const int x = column - 1 + quarter % 2;
                    const int cellRow = row - 1 + quarter / 2;
                    const Cell cell{x, height - 1 - cellRow};
                    const bool isOnBoard = x >= 0 && x < width && cellRow >= 0 && cellRow < height;
                    // Tones alternate as on a chessboard: the upper-left cell gives 1 and its
                    // neighbours 2. The board test has to come first, because off the board
                    // isTiled would shift by a negative count or read another cell's bit.
                    around[quarter] = isOnBoard && isTiled(cell) ? 1 + (x + cellRow) % 2 : 0;
                }
                if (shown != around)
                    return fmt::format("holes {:#x} on {}x{}: corner ({}, {}) has code {}", holes, width,
                                       height, column, row, code);
            }
        }
    }
    return "";
}

TEST(CornerCodes, EveryOutlineIsLaidWithTheCellsAroundEachCornerInTheirTones) {
    // Between them these sizes give every corner of the frame in both tones, with every set of holes.
    EXPECT_EQ(FirstMisdrawnCorner(3, 3), "");
    EXPECT_EQ(FirstMisdrawnCorner(4, 3), "");
    EXPECT_EQ(FirstMisdrawnCorner(3, 4), "");
}

TEST(LevelFile, IsWrittenInTheEditorsFormAndReadsBackWithOrWithoutItsMark) {
    MapData map = SmallLevel(1, 2);
    map.ValueAt({0, 1}) = BoardValue::CanCreate;
    // The corner codes do not follow a changed board value by themselves. The upper cell now has
    // no ground, so the two corners above it become 8.
    map.RedrawGround();
    map.objBoxes = {{0, 3, 1, 0, 0}};
    const std::string json =
        R"({"mode":0,"width":1,"height":2,"move":20,"difficulty":0,"targets":[{"type":8,"num":3}],)"
        R"("creators":[{"k":2,"v":5}],"boradData":[-2,0],"groundData":[8,8,12,2,32,42],)"
        R"("objBoxes":[{"kind":0,"type":3,"level":1,"x":0,"y":0}],"objObstacles":[],"objCage":[],)"
        R"("objPaoPao":[],"objFloor":[],"objGrass":[],"objRubber":[],"objIce":[],"objTp":[],"objSetup":[]})";

    EXPECT_EQ(LevelFileText(map), "\xEF\xBB\xBF" + json);
    EXPECT_EQ(*ParseLevel(json), map);
    EXPECT_EQ(*ParseLevel(LevelFileText(map)), map);
    // Without a width and height in the text, the default size applies, and that asks for 81
    // entries.
    EXPECT_THAT(ParseLevel("{}").Reason(), HasSubstr("boradData has 0 entries, not 81"));
}

TEST(LevelFile, CodesWithAMeaningAsAnyOtherPass) {
    MapData map = SmallLevel();
    map.objBoxes = {{42, 0, 0, 0, 0}};
    map.objObstacles = {{42, 1, 1, 1, 0}, {1, 9, 0, 3, 0}, {9, 2, 77, 2, 0}};
    // Entries run kind, type, level, x, y. Type 0 is an entrance and type 1 an exit, with the
    // level as the pair's number, so pairing concerns the last two, which may share a cell. The
    // others pass without a partner, even with a number of 99.
    map.objTp = {{0, 5, 99, 0, 0}, {0, 2, 0, 0, 0}, {0, 0, 1, 1, 1}, {0, 1, 1, 1, 1}};
    map.objSetup = {{1, 2, 3, 99, 99}};
    const Result<> checked = CheckLevel(map);
    EXPECT_TRUE(checked) << checked.Reason();
}

TEST(LevelFile, WhatTheBoardCannotHoldIsRefusedWithItsReason) {
    // Lambdas without captures convert to plain function pointers. A width of 1 << 30 times the
    // height of 3 would overflow an int, so it has to be refused before the entries are counted.
    const std::pair<void (*)(MapData&), const char*> cases[] = {
        {[](MapData& m) { m.width = 1 << 30; }, "the width is 1073741824, not 1 to 11"},
        {[](MapData& m) { m.groundData.pop_back(); }, "groundData has 19 entries, not 20"},
        {[](MapData& m) { m.move = 100; }, "the number of moves is 100, not 1 to 99"},
        {[](MapData& m) { m.move = 0; }, "the number of moves is 0"},
        {[](MapData& m) { m.boradData[0] = BoardValue{-4}; }, "a board value is -4"},
        {[](MapData& m) { m.targets.resize(3); }, "the number of goals is 3"},
        {[](MapData& m) { m.targets[0].type = Goal{25}; }, "a goal's code is 25"},
        {[](MapData& m) { m.creators[0].v = 0; }, "no colours"},
        {[](MapData& m) { m.creators[0].v = 1 << 30; }, "a colour's weight"},
        {[](MapData& m) {
             m.objGrass = {{0, 0, 0, 4, 0}};
         },
         "grass at (4, 0): it is outside the board"},
        {[](MapData& m) {
             m.objBoxes = {{0, 1, 6, 0, 0}};
         },
         "the special is 6"},
        {[](MapData& m) {
             m.objCage = {{0, 1, 0, 0, 0}};
         },
         "cage at (0, 0): the level is 0"},
        {[](MapData& m) {
             m.objObstacles = {{1, 1, 8, 0, 0}};
         },
         "beyond the edge"},
        {[](MapData& m) {
             // The type 2 obstacle at (0, 1) reaches one column right and one row down, so it
             // already holds (1, 0).
             m.objObstacles = {{1, 2, 0, 0, 1}, {0, 1, 1, 1, 0}};
         },
         "(1, 0) is already taken"},
        {[](MapData& m) {
             m.objTp = {{0, 0, 1, 0, 0}};
         },
         "an entrance but no exit"},
        {[](MapData& m) {
             m.objTp = {{0, 1, 1, 0, 0}, {0, 1, 1, 1, 0}};
         },
         "pair 1 has two exits"},
        {[](MapData& m) {
             m.objTp = {{0, 0, 20, 0, 0}, {0, 1, 20, 1, 0}};
         },
         "the pair's number is 20"},
    };
    for (const auto& [spoil, reason] : cases) {
        MapData map = SmallLevel();
        spoil(map);
        const auto read = ParseLevel(LevelFileText(map));
        // Stopping here keeps Reason from being asked of a level that was accepted.
        ASSERT_FALSE(read) << reason;
        EXPECT_THAT(read.Reason(), HasSubstr(reason));
    }
}

}  // namespace
}  // namespace hearthside
