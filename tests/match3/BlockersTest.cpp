/*
 * Strikes blockers on small drawn boards and checks what is left of them and what the goals count.
 * A table of rows drives one parameterised test, which draws the board, sets the goals, deals the
 * hits and sweeps. It then looks twice: at the blocker at once, and at the goals after a wait that
 * lets the tokens land. The fixture turns a row's hits and probe into calls on the board helpers,
 * so a new blocker needs just a new row unless it lives in a layer that no probe reads.
 */
#include "BlockerBoard.h"

namespace hearthside {
namespace {

using testing::ElementsAreArray;
using testing::EndsWith;

// The ways a cell can be struck, which a blocker may answer differently: ice drawn as 2/i2 thins
// to level 1 under Blast and stays at 2 under Beside.
enum class Hit { Blast, Beside, Match };

/// Which blocker of the examined cell a row looks at.
enum class Probe { Obstacle, Piece, Ice, Rubber, Cage, Cover, Sand };

// The table fills this by position, so a field added or moved here shifts the meaning of the
// values in its rows.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Top row first, while cells count y from the bottom: a cake drawn at the start of the first
    // of three rows has its upper left cell at {0, 2}.
    std::vector<std::string> rows;
    // Their order is also the order of the counts in left: with Bottle 2 and Bubble 1, the result
    // {1, 0} means one bottle to go and no bubble.
    std::vector<Target> goals;
    // Dealt in this order with no sweep between them, so several can strike one blocker within a
    // sweep: blasts on all four cells of a cake cost it one slice, 8 to 7.
    std::vector<std::pair<Hit, Cell>> hits;
    // Need not be a cell that was hit: one row blasts the flowerpot at {0, 0} and examines the one
    // at {1, 0}, which has to go with it.
    Cell cell;
    // Picks the layer to read where several share a cell. W1/p1 has two rows for this: Obstacle
    // finds the wood still at level 1, and Cover finds its bubble cover gone.
    Probe probe;
    /// Its level right after the hit; 0 when it has left its grid at once.
    int level;
    /// The picture it shows then, when that matters.
    std::string picture;
    /// The goal counts once every token has landed.
    std::vector<int> left;
};

// WithParamInterface adds only the parameter, so BlockerBoard has to bring the test fixture
// itself.
class Blockers : public BlockerBoard, public testing::WithParamInterface<Case> {
protected:
    void Hit(Hit hit, Cell cell) {
        // There is no default, so an enumerator without a case here would strike nothing and its
        // rows would examine an untouched board.
        switch (hit) {
        case Hit::Blast: Blast(cell); break;
        case Hit::Beside: Beside(cell); break;
        case Hit::Match: Matched(cell); break;
        }
    }

    /// The probed blocker's level, 0 when it is gone, and its picture.
    std::pair<int, std::string> Look(Cell cell, Probe probe) {
        const BoardModel& board = Board();
        // Null when no piece is in the cell. The Piece probe turns that into level 0, but Ice and
        // Rubber read through it unchecked, so their rows need a piece that outlives the hit.
        const Ref<BaseBox> piece = Piece(cell);
        switch (probe) {
        case Probe::Obstacle: {
            const Ref<Obstacle> obstacle = ObstacleAt(cell);
            // Level 0 alone does not prove the obstacle gone: a bread machine stands there with
            // level 0. Its row names a picture as well, and a missing obstacle would return an
            // empty one.
            return obstacle ? std::pair{obstacle->m_level, PictureOf(obstacle->m_texture)} : std::pair{0, ""};
        }
        case Probe::Piece:
            // The duck is such a case among the pieces, with level 0 and a picture. The row for Y1
            // uses this probe to find the duck in the cell where its toy box stood.
            return piece ? std::pair{piece->m_level, PictureOf(piece->m_texture)} : std::pair{0, ""};
        case Probe::Ice:
            // Ice and rubber are shown by the same m_rubber view, so its picture counts only while
            // its node is active; a texture left on a hidden node is not reported.
            return {piece->iceLv, piece->m_rubber->GetNode().IsActive() ? PictureOf(piece->m_rubber) : ""};
        case Probe::Rubber:
            return {piece->rubberLv, piece->m_rubber->GetNode().IsActive() ? PictureOf(piece->m_rubber) : ""};
        // This layer and the two below report no picture, so a row that probes them must leave its
        // picture empty or the check of the ending fails.
        case Probe::Cage: return {board.Cage_Arr[cell] ? board.Cage_Arr[cell]->m_level : 0, ""};
        case Probe::Cover: return {board.PaoPao_Arr[cell] ? board.PaoPao_Arr[cell]->m_level : 0, ""};
        case Probe::Sand: return {board.Floor_Arr[cell] ? board.Floor_Arr[cell]->m_level : 0, ""};
        }
        // Not reached for any enumerator of Probe, since each has returned above.
        return {};
    }
};

// The order matters: the blocker is read before any wait and the goals after one. Read the other
// way round, a blocker that goes late would look the same as one that goes at once.
TEST_P(Blockers, TakeTheirHitAndCountWhatBreaks) {
    const Case& row = GetParam();
    Draw(row.rows);
    Goals(row.goals);
    // Inside the fixture Hit names the method, which hides the enum of the same name.
    for (const auto& [hit, cell] : row.hits)
        Hit(hit, cell);
    // One sweep serves all the hits of the row. Nothing waits between it and Look, so an expected
    // 0 means that the blocker has left its grid already.
    Sweep();

    const auto [level, picture] = Look(row.cell, row.probe);
    EXPECT_EQ(level, row.level);
    // An empty picture in the row means that none is compared, so such a row proves the level
    // alone.
    if (!row.picture.empty()) {
        // Only the ending is compared, so a row can start at m3game and ignore whatever folder
        // comes before it.
        EXPECT_THAT(picture, EndsWith(row.picture));
    }

    // A goal may count only when its token lands, so counts read earlier could still be too high.
    Wait(2);
    std::vector<int> left;
    std::vector<int> shown;
    // The length comes from the board and not from the row, so a goal too many or too few fails
    // the comparison below.
    for (int i = 0; i < Board().m_targetNum; ++i) {
        left.push_back(Left(i));
        shown.push_back(Shown(i));
    }
    EXPECT_THAT(left, ElementsAreArray(row.left));
    EXPECT_EQ(shown, left) << "the panel agrees with the goals at rest";
}

// The centre of a 3 by 3 board, which has the same y counted from the top or from the bottom.
constexpr Cell kMiddle{1, 1};

// Puts the blocker in the centre of a 3 by 3 board. The colours around it leave no three alike in
// a line, even for the pieces 2 and 3 that the table puts there: Around of 2 makes the middle
// column 2 2 1.
std::vector<std::string> Around(const std::string& middle) {
    return {"1 2 3", "4 " + middle + " 5", "6 1 2"};
}

// With 3 wanted, a result of 3 means that nothing was counted and 2 that one was. Rows for
// blockers without a goal of their own, such as the colour carton or ice, use it to show that they
// count for nothing.
const Target kWood{Goal::Wood, 3};

// A token is a letter with its level, and layers on the same cell follow after slashes. Many
// blockers have one row that takes a level off and one that breaks them, as the goal should move
// only in the second: wood at W2 drops to 1 and leaves 3, wood at W1 goes and leaves 2. Others
// count differently. The cake counts each slice, the bread machine each hit without ever leaving,
// and flowerpots count together when the last one opens, which takes the goal from 2 to 0 in one
// go.
INSTANTIATE_TEST_SUITE_P(
    EachBlocker, Blockers,
    testing::Values(
        Case{"WoodLosesAHit",
             Around("W2"),
             {kWood},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             1,
             "m3game/box/carton1",
             {3}},
        Case{"WoodBreaksIntoItsGoal",
             Around("W1"),
             {kWood},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             0,
             "",
             {2}},
        Case{"WoodBreaksWithoutAGoal",
             Around("W1"),
             {{Goal::Colour1, 5}},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             0,
             "",
             {5}},
        Case{"LampDims",
             Around("L2"),
             {{Goal::Lamp, 2}},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             1,
             "m3game/box/deng1",
             {2}},
        Case{"LampBreaksIntoItsGoal",
             Around("L1"),
             {{Goal::Lamp, 2}},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             0,
             "",
             {1}},
        Case{"ACakeBlastedOnAllFourCellsLosesOneSlice",
             {"C8 _ 1", "_ _ 2", "3 4 5"},
             {{Goal::Cake, 8}},
             {{Hit::Blast, {0, 2}}, {Hit::Blast, {1, 2}}, {Hit::Blast, {0, 1}}, {Hit::Blast, {1, 1}}},
             {1, 1},
             Probe::Obstacle,
             7,
             "",
             {7}},
        Case{"TheLastSliceTakesTheCakeOffAllItsCells",
             {"C1 _ 1", "_ _ 2", "3 4 5"},
             {{Goal::Cake, 8}},
             {{Hit::Beside, {1, 1}}},
             {0, 2},
             Probe::Obstacle,
             0,
             "",
             {7}},
        Case{"AClothSetLosesACloth",
             {"F _ 1", "_ _ 2", "3 4 5"},
             {{Goal::Cloth, 5}},
             {{Hit::Blast, {0, 1}}},
             {1, 2},
             Probe::Obstacle,
             4,
             "",
             {4}},
        Case{"ABreadMachineCountsEveryHitAndStays",
             Around("R"),
             {{Goal::BreadMachine, 4}},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             0,
             "m3game/box/BreadMachine",
             {3}},
        Case{"AToyBoxOpensOnAHit",
             Around("Y2"),
             {{Goal::Duck, 1}},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             1,
             "m3game/box/Toybox1",
             {1}},
        Case{"AToyBoxLetsItsDuckOut",
             Around("Y1"),
             {{Goal::Duck, 1}},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Piece,
             0,
             "m3game/box/wa",
             {1}},
        Case{"JewelryCracks",
             Around("E2"),
             {{Goal::Jewelry, 1}},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             1,
             "m3game/box/JEWELRY1",
             {1}},
        Case{"JewelryBreaksIntoItsGoal",
             Around("E1"),
             {{Goal::Jewelry, 1}},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             0,
             "",
             {0}},
        Case{"AColourCartonLosesALayer",
             Around("A2"),
             {kWood},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             1,
             "m3game/box/wood/carton_1_1",
             {3}},
        Case{"AColourCartonBreaksUncounted",
             Around("A1"),
             {kWood},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             0,
             "",
             {3}},
        Case{"AFlowerpotOpensWhileAnotherIsClosed",
             {"P2 P2 1"},
             {{Goal::Flowerpot, 2}},
             {{Hit::Blast, {0, 0}}},
             {0, 0},
             Probe::Obstacle,
             1,
             "m3game/box/SHELL1",
             {2}},
        Case{"TheLastFlowerpotToOpenCollectsThemAll",
             {"P2 P1 1"},
             {{Goal::Flowerpot, 2}},
             {{Hit::Blast, {0, 0}}},
             {1, 0},
             Probe::Obstacle,
             0,
             "",
             {0}},
        Case{"AnIceMachineTakesNoHit",
             Around("I"),
             {kWood},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             0,
             "m3game/box/ice_machine",
             {3}},
        Case{"ABubbleCoverShieldsItsObstacle",
             Around("W1/p1"),
             {kWood},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Obstacle,
             1,
             "",
             {3}},
        Case{"ABubbleCoverBreaks",
             Around("W1/p1"),
             {kWood},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Cover,
             0,
             "",
             {3}},
        Case{"ACageLosesALevel",
             Around("2/c2"),
             {{Goal::Colour2, 5}},
             {{Hit::Match, kMiddle}},
             kMiddle,
             Probe::Cage,
             1,
             "",
             {5}},
        Case{"ACageBreaksAndKeepsItsPiece",
             Around("2/c1"),
             {{Goal::Colour2, 5}},
             {{Hit::Match, kMiddle}},
             kMiddle,
             Probe::Cage,
             0,
             "",
             {5}},
        Case{"ACagedPieceKeepsItsIce",
             Around("2/c1/i1"),
             {kWood},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Ice,
             1,
             "m3game/box/obj_ice_1",
             {3}},
        Case{"IceThins",
             Around("2/i2"),
             {kWood},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Ice,
             1,
             "m3game/box/obj_ice_1",
             {3}},
        Case{"IceIsNotTouchedByAMatchBeside",
             Around("2/i2"),
             {kWood},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Ice,
             2,
             "m3game/box/obj_ice_2",
             {3}},
        Case{"TheLastIceGoesAndThePieceStays",
             Around("2/i1"),
             {kWood},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Ice,
             0,
             "",
             {3}},
        Case{"RubberWearsOff",
             Around("3/r2"),
             {kWood},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Rubber,
             1,
             "m3game/box/ICE1",
             {3}},
        Case{"SoupIsCountedWhenItsLastCoverGoes",
             Around("s/r1"),
             {{Goal::Soup, 2}},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Piece,
             0,
             "",
             {1}},
        Case{"ABottleBreaksAtOnce",
             Around("b"),
             {{Goal::Bottle, 2}},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Piece,
             0,
             "",
             {1}},
        Case{"ABottleWithABubbleCountsTheBubbleFirst",
             Around("b/u"),
             {{Goal::Bottle, 2}, {Goal::Bubble, 1}},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Piece,
             0,
             "",
             {1, 0}},
        Case{"JellyShrinks",
             Around("j2"),
             {{Goal::Jelly, 1}},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Piece,
             1,
             "m3game/box/fens1",
             {1}},
        Case{"JellyBreaksIntoItsGoal",
             Around("j1"),
             {{Goal::Jelly, 1}},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Piece,
             0,
             "",
             {0}},
        Case{"AGrassBagEmpties",
             Around("g2"),
             {{Goal::Grass, 9}},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Piece,
             1,
             "m3game/box/JAM_BAG1",
             {9}},
        Case{"AGrassBagBurstsIntoGrass",
             Around("g1"),
             {{Goal::Grass, 9}},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Piece,
             0,
             "",
             {8}},
        Case{"AJamJarCracks",
             Around("m2"),
             {{Goal::Oil, 9}},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Piece,
             1,
             "m3game/box/guojiang1",
             {9}},
        Case{"ABrokenJamJarOilsTheCellsAroundIt",
             {"1 2", "m1 W1"},
             {{Goal::Oil, 9}},
             {{Hit::Blast, {0, 0}}},
             {0, 0},
             Probe::Piece,
             0,
             "",
             {3}},
        Case{"AStoneCrumbles",
             Around("k2"),
             {kWood},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Piece,
             1,
             "m3game/box/stone1",
             {3}},
        Case{"AGrassStoneBreaksIntoItsGoal",
             Around("q1"),
             {{Goal::GrassStone, 2}},
             {{Hit::Blast, kMiddle}},
             kMiddle,
             Probe::Piece,
             0,
             "",
             {1}},
        Case{"ADuckTakesNoHit",
             Around("d"),
             {{Goal::Duck, 1}},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Piece,
             0,
             "m3game/box/wa",
             {1}},
        Case{"SandWearsAway",
             Around("2/s2"),
             {{Goal::Sand, 3}},
             {{Hit::Match, kMiddle}},
             kMiddle,
             Probe::Sand,
             1,
             "",
             {3}},
        Case{"TheLastSandIsCountedAtOnce",
             Around("2/s1"),
             {{Goal::Sand, 3}},
             {{Hit::Match, kMiddle}},
             kMiddle,
             Probe::Sand,
             0,
             "",
             {2}},
        Case{"SandUnderACageWaitsForTheCage",
             Around("2/s1/c1"),
             {{Goal::Sand, 3}},
             {{Hit::Match, kMiddle}},
             kMiddle,
             Probe::Sand,
             1,
             "",
             {3}},
        Case{"AMatchBesideLeavesSandAlone",
             Around("2/s1"),
             {{Goal::Sand, 3}},
             {{Hit::Beside, kMiddle}},
             kMiddle,
             Probe::Sand,
             1,
             "",
             {3}}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace hearthside
