/*
 * Builds boards from drawings and level files and checks what the game makes of them before a move
 * is played: pieces, blockers, goals, ground tiles, the scale on the screen and the refusal of
 * broken levels. Most tests hand a drawing to TextBoard, with a function that edits the map data
 * before the level starts, and then read the model and the views. The refusal test works without
 * TextBoard, since its levels never open: it writes the files itself and loads the scene.
 */
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/views/BigObstacle.h"
#include "match3/views/Cage.h"
#include "match3/views/Floor.h"
#include "match3/views/MapGround.h"
#include "match3/views/PaoPao.h"
#include "playtest/BoardSight.h"
#include "support/GameTest.h"
#include "support/TextBoard.h"

namespace hearthside {
namespace {

using testing::ElementsAre;

// What kind, type and level mean depends on the list that the element is put in; 2 as the kind of
// a box is a jelly, and as the kind of an ice entry a bubble.
ObjElement At(Cell cell, int kind, int type = 0, int level = 0) {
    return {.kind = kind, .type = type, .level = level, .x = cell.x, .y = cell.y};
}

// The last column tells two kinds of empty cell apart: neither holds a piece, but the one drawn as
// _ is also disabled. Rows must give the drawing back unchanged, so the start may not have moved
// or filled anything.
TEST(BoardBuild, PlacesTheDrawnPiecesInTheirCells) {
    TextBoard level{"1 2 _", "3 R ."};
    EXPECT_EQ(level.TypeAt({0, 1}), PieceType::Colour1);
    EXPECT_EQ(level.TypeAt({1, 1}), PieceType::Colour2);
    EXPECT_FALSE(level.Box({2, 1}));
    EXPECT_EQ(level.TypeAt({0, 0}), PieceType::Colour3);
    EXPECT_EQ(level.SpecialAt({1, 0}), SpecialType::Row_Clear);
    EXPECT_FALSE(level.Box({2, 0}));
    EXPECT_EQ(level.Board().Status_Arr[(Cell{2, 1})], CellState::Disabled);
    EXPECT_EQ(level.Rows(), (std::vector<std::string>{"1 2 _", "3 R ."}));
    EXPECT_EQ(level.Board().m_moveNum, 20);
}

TEST(BoardBuild, MakesTheCellThatNoColourFitsAFlyingClear) {
    // With one colour to draw from, the first two cells become 4 4 and a third 4 would be a ready
    // match, so the last cell gets the flying clear.
    TextBoard level{{"* * *"}, [](MapData& map) { map.creators = {{PieceType::Colour4, 1}}; }};
    EXPECT_EQ(level.Rows(), (std::vector<std::string>{"4 4 F"}));
    EXPECT_THAT(level.Board().m_showList, testing::SizeIs(2));
}

// Each list gets several kinds at once and the checks follow cell by cell. The lists are assigned
// whole, so they replace what the drawing put in them.
TEST(BoardBuild, PlacesEveryKindOfPieceAndBlockerFromTheFile) {
    TextBoard level{{"* * * * * *", "* * * * * *", "* * * * * *", "* * * * * *"}, [](MapData& map) {
                        map.objBoxes = {At({0, 0}, 1),       At({1, 0}, 2, 0, 3), At({2, 0}, 3),
                                        At({3, 0}, 4, 0, 2), At({4, 0}, 5, 4),    At({5, 0}, 6),
                                        At({0, 1}, 7, 2, 2), At({1, 1}, 8, 0, 1), At({2, 1}, 0, 8),
                                        At({3, 1}, 42)};
                        map.objObstacles = {At({0, 3}, 1, 1, 5), At({2, 3}, 3, 0, 2), At({3, 3}, 4, 0, 3),
                                            At({4, 3}, 9, 2, 2), At({5, 3}, 9, 1, 4), At({2, 2}, 0, 2, 2),
                                            At({3, 2}, 7, 5, 1)};
                        map.objCage = {At({4, 1}, 0, 1, 2)};
                        map.objPaoPao = {At({5, 1}, 0, 1, 1)};
                        // Type 1 lands in Floor_Arr with its level, while type 2 is oil and lands
                        // in OilBg_Arr only.
                        map.objFloor = {At({4, 2}, 0, 1, 2), At({5, 2}, 0, 2)};
                        map.objRubber = {At({0, 0}, 0, 0, 2)};
                        map.objIce = {At({1, 0}, 0, 0, 1), At({2, 0}, 2)};
                        // The type picks the role and the level is the number that joins a pair:
                        // the entrance at {4, 1} and the exit at {1, 2} share 3. Type 2 marks the
                        // cell as a nut end and needs no partner.
                        map.objTp = {At({4, 1}, 0, 0, 3), At({1, 2}, 0, 1, 3), At({2, 1}, 0, 2)};
                        map.objGrass = {At({0, 2}, 0)};
                        map.targets = {{Goal::Duck, 2}, {Goal::Bottle, 1}};
                    }};
    const BoardModel& board = level.Board();
    const auto kind = [&](Cell cell) { return level.Box(cell)->m_kind; };
    EXPECT_EQ(kind({0, 0}), PieceKind::Ball);
    EXPECT_EQ(level.Box({0, 0})->rubberLv, 2);
    EXPECT_EQ(kind({1, 0}), PieceKind::Jelly);
    EXPECT_EQ(level.Box({1, 0})->m_level, 3);
    EXPECT_EQ(level.Box({1, 0})->iceLv, 1);
    EXPECT_EQ(kind({2, 0}), PieceKind::Soup);
    EXPECT_TRUE(level.Box({2, 0})->m_isBubble);
    EXPECT_EQ(kind({3, 0}), PieceKind::GrassBag);
    EXPECT_EQ(kind({4, 0}), PieceKind::TimeBomb);
    // The file gives this bomb no level, and the build sets it to 9.
    EXPECT_EQ(level.Box({4, 0})->m_level, 9);
    EXPECT_EQ(level.TypeAt({4, 0}), PieceType::Colour4);
    EXPECT_EQ(kind({5, 0}), PieceKind::Duck);
    EXPECT_EQ(kind({0, 1}), PieceKind::Stone);
    EXPECT_EQ(level.TypeAt({0, 1}), static_cast<PieceType>(StoneType::GrassStone));
    EXPECT_EQ(kind({1, 1}), PieceKind::JamJar);
    EXPECT_EQ(level.TypeAt({2, 1}), PieceType::Bottle);
    EXPECT_EQ(kind({2, 1}), PieceKind::Plain);
    // Only the piece drawn from the bag gives its colour back; the start may have shuffled it.
    const std::vector<Cell> cells = board.Cells();
    // Counted over the whole board and not looked up in one cell, because a shuffle may have moved
    // the piece.
    EXPECT_EQ(std::ranges::count_if(
                  cells, [&](Cell cell) { return level.Box(cell) && level.Box(cell)->m_canRecover; }),
              1);
    EXPECT_EQ(kind({3, 3}), PieceKind::GiftBox);

    // The cake stands in its four cells, and its anchor is the upper left one.
    const Ref<Obstacle> cake = board.Obstacle_Arr[(Cell{0, 3})];
    // Stops the test here on a missing cake, which is dereferenced below.
    ASSERT_TRUE(cake);
    for (const Cell cell : {Cell{1, 3}, Cell{0, 2}, Cell{1, 2}})
        EXPECT_EQ(board.Obstacle_Arr[cell], cake);
    EXPECT_EQ(cake->m_cell, (Cell{0, 3}));
    EXPECT_EQ(board.Obstacle_Arr[(Cell{2, 3})]->Kind(), ObstacleKind::ToyBox);
    // A button chain's type is its hits and its level its link.
    const Ref<Obstacle> chain = board.Obstacle_Arr[(Cell{4, 3})];
    EXPECT_EQ(chain->m_level, 2);
    EXPECT_EQ(chain->m_type, 2);
    EXPECT_TRUE(chain->arrow[0]);
    // The link picks the arrow: 2 in the first chain raises arrow 0, and 4 in this one raises
    // arrow 2.
    EXPECT_TRUE(board.Obstacle_Arr[(Cell{5, 3})]->arrow[2]);
    EXPECT_EQ(board.Obstacle_Arr[(Cell{2, 2})]->m_type, 2);
    EXPECT_EQ(board.Obstacle_Arr[(Cell{3, 2})]->Kind(), ObstacleKind::ColourCarton);

    EXPECT_EQ(board.Cage_Arr[(Cell{4, 1})]->m_level, 2);
    EXPECT_EQ(board.PaoPao_Arr[(Cell{5, 1})]->m_level, 1);
    EXPECT_EQ(board.Floor_Arr[(Cell{4, 2})]->m_level, 2);
    EXPECT_TRUE(board.OilBg_Arr[(Cell{5, 2})]);
    EXPECT_FALSE(board.Floor_Arr[(Cell{5, 2})]);
    EXPECT_TRUE(board.GrassBg_Arr[(Cell{0, 2})]);
    EXPECT_TRUE(board.GrassSp_Arr[(Cell{0, 2})]);

    EXPECT_EQ(board.Tp_Up_Arr[(Cell{4, 1})], 3);
    EXPECT_EQ(board.Tp_Down_Arr[(Cell{1, 2})], 3);
    // The exit can be found both ways, by its cell above and by its pair number here.
    EXPECT_EQ(board.Tp_Down_Vec_Arr[3], (Cell{1, 2}));
    EXPECT_EQ(board.NutEnd_Arr[(Cell{2, 1})], 1);

    // The toy box and the duck each count.
    EXPECT_EQ(board.m_curNutNums, 2);
    EXPECT_EQ(board.m_existNutNums, 2);
    EXPECT_EQ(board.m_remainNutNums, 2);
    EXPECT_EQ(board.m_targetCounts, (std::array<int, 2>{2, 1}));
    EXPECT_EQ(board.m_targetCounts2, (std::array<int, 2>{2, 1}));
    EXPECT_TRUE(level.Control().VerifyTarget());
}

// Checks that the shuffle leaves a move to play and no match already made. The order 1 1 2 1 2
// would do, as trading its third and fourth pieces makes 1 1 1.
TEST(BoardBuild, ShufflesABoardWithoutAMoveBeforeItShows) {
    // No swap matches here, but three 1s and two 2s can be ordered so that one does.
    TextBoard level{"1 2 1 2 1"};
    GameControl& control = level.Control();
    EXPECT_TRUE(control.gameFinish->CheckCanMatch(false));
    EXPECT_FALSE(control.gameMatch->MatchAll(false));
    std::string colours;
    for (const Cell cell : control.board.Cells()) {
        colours += std::to_string(static_cast<int>(level.TypeAt(cell)));
        // The views must already stand on their cells, with no movement left to play.
        EXPECT_EQ(level.Box(cell)->GetNode().LocalPosition(), control.GetPoint(cell));
    }
    // Sorting drops the order, so this proves that the shuffle kept the same five colours.
    std::ranges::sort(colours);
    EXPECT_EQ(colours, "11122");
    // Nobody saw it: no banner of a dead board, no shuffle.
    EXPECT_THAT(level.Sounds(), testing::Not(testing::Contains("m_exchange")));
    EXPECT_EQ(level.Board().m_moveNum, 20);
}

// Only the first of the two goal boxes is in use; the other has to be hidden or it would show a
// goal that the level does not have.
TEST(BoardBuild, ShowsOneGoalInTheMiddleOfThePanel) {
    TextBoard level{"* * *"};
    GameControl& control = level.Control();
    EXPECT_EQ(control.m_targetBox[0]->GetNode().LocalPosition().y, 50);
    EXPECT_FALSE(control.m_targetBox[1]->GetNode().IsActive());
    EXPECT_EQ(level.TextOf("m_targetBg/goal0/num"), "99");
    EXPECT_EQ(level.TextOf("m_targetBg/lv/text"), "lv 500");
    EXPECT_EQ(level.TextOf("m_targetBg/moves/num"), "20");
}

TEST(BoardTiles, FrameGrassAndCutOutWhatItDoesNotCover) {
    // Grass everywhere but in the middle of a 3 by 3 board.
    TextBoard level{{"* * *", "* * *", "* * *"}, [](MapData& map) {
                        for (int x = 0; x < 3; ++x) {
                            for (int y = 0; y < 3; ++y) {
                                if (Cell{x, y} != Cell{1, 1})
                                    map.objGrass.push_back(At({x, y}, 0));
                            }
                        }
                    }};
    // Three cells a side give four entries each way, indexed 0 to 3, so the tiles reach one past
    // the board's last cell. The bare middle cell touches the entries 1 and 2 only.
    const std::vector<std::vector<int>>& codes = level.Control().m_grassLayer->GroundDataList;
    EXPECT_THAT(codes[1], ElementsAre(7, 35, 15, 27));
    EXPECT_THAT(codes[2], ElementsAre(17, 25, 5, 37));
    EXPECT_EQ(codes[0][0], 10);
    EXPECT_EQ(codes[3][3], 40);
}

TEST(BoardTiles, DrawTheOilOfAnOilGoalOnTheGrassLayer) {
    TextBoard oil{{"* *"}, [](MapData& map) {
                      map.objFloor = {At({1, 0}, 0, 2)};
                      map.targets = {{Goal::Oil, 1}};
                  }};
    const MapGround& layer = *oil.Control().m_grassLayer;
    // The grass layer is used again here with another picture, so a level with an oil goal shows
    // oil where others show grass.
    EXPECT_EQ(layer.m_ground, "m3game/map/oil");
    // The outer index runs along x: two cells in one row give three lists of two. This one lies at
    // the far side from the oil in {1, 0}, and its two entries are equal.
    EXPECT_THAT(layer.GroundDataList[0], ElementsAre(8, 8));
    EXPECT_THAT(layer.GroundDataList[2], ElementsAre(2, 42));
}

TEST(LevelStart, ScalesTheBoardDownOnAWideScreenAndFadesItIn) {
    TextBoard plain{{"* * *"}};
    EXPECT_FLOAT_EQ(plain.Control().m_winScale, 0.95F);
    EXPECT_FLOAT_EQ(plain.Control().GetNode().scale.x, 0.95F);
    EXPECT_FLOAT_EQ(plain.Control().GetNode().alpha, 1);
    // The first level is closed before another starts with its own screen size.
    plain.Quit();

    Options options;
    options.size = {2400, 1080};
    TextBoard wide{{"* * *"}, {}, options};
    // 0.76 is 0.95 times 0.8, and 0.8 is what 16:9 is to 2400:1080, 1.78 against 2.22. The board,
    // its ground and the goal panel must shrink by the same factor to stay in line.
    EXPECT_NEAR(wide.Control().m_winScale, 0.76F, 1e-5);
    EXPECT_NEAR(wide.Control().mapGround->GetNode().scale.x, 0.76F, 1e-5);
    EXPECT_NEAR(wide.Control().m_targetBg->scale.x, 0.76F, 1e-5);
}

class LevelRefusal : public GameTest {};

// Each file is broken in one way only: missing, cut short, too wide, an entrance without an exit,
// or no colours to draw from. The maps borrow the rest from a good level, so a refusal can have no
// other cause.
TEST_F(LevelRefusal, SendsThePlayerHomeWithNothingLost) {
    const MapData good = TextBoard::Draw({"1 2 3"});
    // One more than the 11 cells a side that a board may have.
    MapData tooLarge = MapData::Blank(12, 3);
    tooLarge.creators = good.creators;
    tooLarge.targets = good.targets;
    MapData loneEntrance = good;
    // An entrance of pair 4, with no exit of that number.
    loneEntrance.objTp = {At({0, 0}, 0, 0, 4)};
    MapData noColours = good;
    noColours.creators.clear();

    for (const std::string& file : {std::string(), std::string("{\"width\": 3,"), LevelFileText(tooLarge),
                                    LevelFileText(loneEntrance), LevelFileText(noColours)}) {
        SCOPED_TRACE(file.substr(0, 40));
        // Starts each file from a fresh game, so the wallet is filled again after it.
        Restart();
        // No level of this number is shipped.
        const int number = file.empty() ? 2999 : 500;
        if (!file.empty())
            WriteResource("maps/map500.txt", file);
        Wallet().gameLevel = number;
        Wallet().energy = 3;
        LoadScene("game");
        // Waited for before the scene changes, which proves that the player is told why before
        // being sent home.
        WaitUntil([&] { return std::ranges::count(Texts(), "This level can't be played right now.") == 1; });
        WaitUntil([&] { return SceneName() == "Main"; });
        // Neither the level reached nor the energy may change, as the level was never played.
        EXPECT_EQ(Wallet().gameLevel, number);
        EXPECT_EQ(Wallet().energy, 3);
    }
}

TEST(BoardBuild, ShrinksABoardLargerThanAnyLevelsSoThatAllOfItIsOnTheScreen) {
    // The editor makes boards of up to 11 cells a side; a level of the game has at most 9.
    TextBoard level{"2 1 2 2 1 2 3 4 5 6 1", "1 2 3 4 5 6 1 2 3 4 5", "5 6 1 2 3 4 5 6 1 2 3",
                    "3 4 5 6 1 2 3 4 5 6 1", "1 2 3 4 5 6 1 2 3 4 5", "5 6 1 2 3 4 5 6 1 2 3",
                    "3 4 5 6 1 2 3 4 5 6 1", "1 2 3 4 5 6 1 2 3 4 5", "5 6 1 2 3 4 5 6 1 2 3",
                    "3 4 5 6 1 2 3 4 5 6 1", "1 2 3 4 5 6 1 2 3 4 5"};
    // A cell's point is its centre, so half a scaled cell on either side gives its edges.
    const float halfCell = BoardModel::kCellSize * level.Control().m_winScale / 2;
    for (const Cell corner : {Cell{0, 0}, Cell{10, 0}, Cell{0, 10}, Cell{10, 10}}) {
        const Vec2 point = boardsight::CellPoint(corner);
        EXPECT_GE(point.y - halfCell, 0) << corner.x << " " << corner.y;
        // 720 is the height of the screen here, and a corner cell must fit between it and 0 with
        // its whole height.
        EXPECT_LE(point.y + halfCell, 720) << corner.x << " " << corner.y;
    }
    // The top row starts 2 1 2 2, so moving its first piece right makes 1 2 2 2, a match. The move
    // count going from 20 to 19 shows that a board of this size takes input too.
    level.Swipe({0, 10}, Direction::Right);
    EXPECT_EQ(level.Board().m_moveNum, 19);
}

}  // namespace
}  // namespace hearthside
