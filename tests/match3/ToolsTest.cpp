/*
 * Plays the level scene through taps, drags and waits, and checks what tools, boosters, streak
 * gifts and video offers do to the board, the wallet and the move counter. A test first fills the
 * shared state behind Wallet(), Single() and Globals(), then writes a five by five level and loads
 * it, directly or through the start popup. After that it waits either for a board at rest or for a
 * chosen moment, because many checks depend on timing. The loaded GameControl is read for results,
 * while play itself goes through the pointer.
 */
#include <iterator>
#include <map>
#include <sstream>

#include "framework/core/Global.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "match3/views/ToolPanelCtrl.h"
#include "playtest/BoardSight.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::Contains;
using testing::Each;
using testing::Ge;

constexpr int kMoves = 20;

/// Five by five, without a match, with one move: (2, 0) up.
const std::vector<std::string> kRows{"1 2 3 4 5",  //
                                     "2 3 4 5 1",  //
                                     "3 4 5 1 2",  //
                                     "4 5 1 2 3",  //
                                     "1 1 2 3 4"};

/// The real level scene on a small board, played by pointer: the tool bar's buttons, the purchase popup
/// and the board's cells are tapped as a player taps them.
class Tools : public GameTest {
protected:
    // Writes the level as a resource, so it has to run before the scene loads. The goal of 60
    // pieces is more than the 25 cells hold, so clearing the whole board once would not win the
    // level.
    void WriteLevel(int level, int moves = kMoves) {
        MapData map = MapData::Blank(5, 5);
        map.move = moves;
        map.targets = {{Goal::Colour1, 60}};
        map.creators = {{PieceType::Colour1, 1},
                        {PieceType::Colour2, 1},
                        {PieceType::Colour3, 1},
                        {PieceType::Colour4, 1},
                        {PieceType::Colour5, 1}};
        // The first string of kRows is the top row, hence y = height - 1 - row: "1 1 2 3 4" is row
        // 4 and lands at y 0. The height must not exceed the number of strings.
        for (int row = 0; row < map.height; ++row) {
            std::istringstream cells(kRows[static_cast<std::size_t>(row)]);
            int x = 0;
            for (std::string token; cells >> token; ++x)
                map.objBoxes.push_back(
                    {.kind = 0, .type = std::stoi(token), .x = x, .y = map.height - 1 - row});
        }
        WriteResource(LevelPath(level) + ".txt", LevelFileText(map));
        Globals().curLevel = Wallet().gameLevel = level;
    }

    // The control returned belongs to the scene just loaded. Each call loads the scene anew, so a
    // reference kept from an earlier call must not be used after it.
    GameControl& Play(int level, int moves = kMoves) {
        WriteLevel(level, moves);
        LoadScene("game");
        WaitAtRest();
        return *boardsight::Control();
    }

    void WaitAtRest() {
        // There may be no control while a scene is loading, so its presence is tested before the
        // board is asked whether it is at rest.
        WaitUntil([] { return boardsight::Control() && boardsight::IsAtRest(); });
    }

    /// Waits for the level scene that the start popup loads.
    void WaitForNewLevel() {
        // The Ref turns false once the old control is destroyed. Without that test the wait could
        // end at once on the level still open. If no level was open, it is false from the start
        // and only the new control is awaited.
        const Ref<GameControl> old = boardsight::Control();
        WaitUntil([&old] { return !old && boardsight::Control(); });
        WaitAtRest();
    }

    void TapCell(Cell cell) { Tap(boardsight::CellPoint(cell)); }

    // The step is in pointer units, with y growing down the screen, unlike the cells: {0, -60}
    // from (2, 0) drags toward (2, 1).
    void Swipe(Cell cell, Vec2 step) {
        const Vec2 from = boardsight::CellPoint(cell);
        Drag(from, from + step);
    }

    static int Specials(const GameControl& level, SpecialType type) {
        int count = 0;
        for (const Cell cell : level.board.Cells()) {
            // A cell may be empty, so the Ref is tested before its special type is read.
            if (const Ref<BaseBox> piece = level.board.Box_Arr[cell]; piece && piece->m_specialType == type)
                ++count;
        }
        return count;
    }

    // The Ref follows the piece and not the cell: it stays true while the piece lives, wherever
    // that falls, and turns false when it is destroyed. Tests take it before a tap and look at it
    // afterwards.
    static Ref<BaseBox> At(const GameControl& level, Cell cell) { return level.board.Box_Arr[cell]; }

    bool IsCardShown() const { return IsShown("m_toolPanel/frame"); }
};

TEST_F(Tools, EachToolIsBoughtWhenNoneIsLeftArmedAtOnceAndUsedOnACellWithoutAMove) {
    struct Case {
        int tool;
        Cell cell;
    };
    for (const Case& use : {Case{0, {0, 4}}, {1, {2, 2}}, {2, {1, 1}}, {3, {3, 3}}}) {
        SCOPED_TRACE(use.tool);
        Wallet().toolNums = {};
        Wallet().diamond = 1000;
        GameControl& level = Play(40);
        const std::string button = fmt::format("m_toolBg/tool{}", use.tool);
        EXPECT_EQ(TextOf(button + "/Text"), "");

        Tap(button);
        ASSERT_TRUE(IsOpen("Prefabs/PropLayer"));
        Tap("buyOne");
        EXPECT_FALSE(IsOpen("Prefabs/PropLayer"));
        // The tools of the bar sit three places up in toolNums, after the boosters: tool 2 is
        // counted at index 5.
        EXPECT_EQ(Wallet().toolNums[use.tool + 3], 1);
        EXPECT_EQ(level.m_toolIndex, use.tool);
        Wait(0.4);
        EXPECT_TRUE(IsCardShown());

        // Holds the tapped piece first, then its column and its row, so the tapped piece occurs
        // three times among the eleven. They are collected before the tap because the refill puts
        // other pieces into those cells.
        std::vector<Ref<BaseBox>> hit{At(level, use.cell)};
        for (int k = 0; k < 5; ++k) {
            hit.push_back(At(level, {use.cell.x, k}));
            hit.push_back(At(level, {k, use.cell.y}));
        }
        std::vector<PieceType> before;
        for (const Cell cell : level.board.Cells())
            before.push_back(At(level, cell)->m_type);

        TapCell(use.cell);
        // Disarming and charging are both checked before any wait: they happen with the tap, not
        // when the clear ends.
        EXPECT_EQ(level.m_toolIndex, -1);
        EXPECT_EQ(Wallet().toolNums[use.tool + 3], 0);
        WaitAtRest();
        Wait(0.4);
        EXPECT_FALSE(IsCardShown());
        EXPECT_EQ(level.board.m_moveNum, kMoves);
        EXPECT_EQ(TextOf(button + "/Text"), "") << "a plus again";
        EXPECT_THAT(Wallet().toolNums, Each(Ge(0)));

        switch (use.tool) {
        case 0: EXPECT_FALSE(hit[0]) << "the hammered piece is gone"; break;
        case 1:
            for (const Ref<BaseBox>& piece : hit)
                EXPECT_FALSE(piece) << "the row and the column are cleared";
            break;
        case 2:
            // The tool changes the piece in place: the same object must still be in the cell, now
            // as an area clear.
            EXPECT_EQ(At(level, use.cell), hit[0]);
            EXPECT_EQ(hit[0]->m_specialType, SpecialType::Area_Clear);
            break;
        case 3: {
            std::vector<PieceType> after;
            for (const Cell cell : level.board.Cells())
                after.push_back(At(level, cell)->m_type);
            EXPECT_NE(after, before) << "the board is shuffled";
            break;
        }
        default: break;
        }
    }
}

TEST_F(Tools, TheHammerAndTheDrillKeepInputClosedUntilTheirTurnHasEnded) {
    for (const int tool : {0, 1}) {
        SCOPED_TRACE(tool);
        Wallet().toolNums = {0, 0, 0, 3, 3, 0, 0};
        GameControl& level = Play(40);
        Tap(fmt::format("tool{}", tool));
        // The corner is far from the swap at the bottom: even the drill's row 4 and column 4 leave
        // (0, 0), (1, 0), (2, 0) and (2, 1) alone. The swap would therefore still match if input
        // were open.
        TapCell({4, 4});
        // The swap that would match at the bottom comes while the clear is pending.
        Wait(0.1);
        Swipe({2, 0}, {0, -60});
        EXPECT_FALSE(level.ControlTouch);
        WaitAtRest();
        EXPECT_EQ(level.board.m_moveNum, kMoves) << "the swap was refused";
        EXPECT_EQ(Wallet().toolNums[tool + 3], 2);
    }
}

TEST_F(Tools, TappingTheArmedToolAgainDisarmsItWithoutACharge) {
    Wallet().toolNums = {0, 0, 0, 2, 0, 0, 0};
    GameControl& level = Play(40);
    Tap("tool0");
    EXPECT_EQ(level.m_toolIndex, 0);
    Tap("tool0");
    EXPECT_EQ(level.m_toolIndex, -1);
    Wait(0.5);
    EXPECT_FALSE(IsCardShown());
    // An armed tool's button may hang elsewhere in the scene, so its parent is checked as well as
    // its count.
    EXPECT_EQ(NodeAt("tool0").Parent().name, "m_toolBg");
    EXPECT_EQ(TextOf("tool0/Text"), "2");
    const Ref<BaseBox> piece = At(level, {0, 4});
    TapCell({0, 4});
    // Leaves time for a clear to destroy the piece, had the tap started one.
    Wait(1);
    EXPECT_TRUE(piece) << "a tap on the board without a tool clears nothing";
    EXPECT_EQ(Wallet().toolNums[3], 2);
}

TEST_F(Tools, ALockedToolSaysFromWhichLevelItWorksUntilTheNextReleaseOrTwoSeconds) {
    Wallet().toolNums = {0, 0, 0, 1, 1, 1, 1};
    Single().gruide_tool_12 = true;
    GameControl& level = Play(12);
    EXPECT_EQ(TextOf("tool0/Text"), "1");
    EXPECT_FALSE(IsShown("tool1/icon"));

    Tap("tool1");
    EXPECT_EQ(level.m_toolIndex, -1);
    Wait(0.4);
    // The words are joined by no-break spaces and the lines are broken by hand, so a text with
    // ordinary spaces would not match.
    EXPECT_THAT(Texts(), Contains("It\u00a0will\u00a0be\u00a0\nunlocked\u00a0at\n\u00a0level\u00a024"));
    TapCell({2, 2});
    Wait(0.4);
    EXPECT_FALSE(IsCardShown());

    Tap("tool3");
    // Nothing is released in the meantime, so only the time limit can close the card: it is still
    // up at 1.9 s and gone by 2.4 s.
    Wait(1.9);
    EXPECT_TRUE(IsCardShown());
    Wait(0.5);
    EXPECT_FALSE(IsCardShown());

    // A tool armed while a locked one's card is up stays armed past the release.
    Tap("tool2");
    Tap("tool0");
    Wait(0.5);
    EXPECT_EQ(level.m_toolIndex, 0);
    EXPECT_TRUE(IsCardShown());
    // Index 4 belongs to tool 1, the locked one: neither tapping it nor the tap on the board
    // afterwards used it up.
    EXPECT_EQ(Wallet().toolNums[4], 1);
}

TEST_F(Tools, TheMeterIsLockedUpToLevelSevenAndEveryToolUpToTwelve) {
    for (const auto& [number, isLocked] : {std::pair{7, true}, {8, false}}) {
        SCOPED_TRACE(number);
        // Both levels teach something, and the meter's lesson holds input: the level is only entered.
        WriteLevel(number);
        LoadScene("game");
        WaitUntil([] { return static_cast<bool>(boardsight::Control()); });
        // The padlock stands in the meter's place.
        EXPECT_EQ(IsShown("m_targetBg/lock"), isLocked);
        // The lock and the meter exclude each other: level 7 shows the first and level 8 the
        // second.
        EXPECT_EQ(IsShown("m_targetBg/energy"), !isLocked);
        for (int tool = 0; tool < 4; ++tool)
            EXPECT_FALSE(IsShown(fmt::format("tool{}/icon", tool)));
    }
}

TEST_F(Tools, BoostersChosenBeforeTheLevelArePlacedAndChargedAboveTheLevelThatBringsThem) {
    // The count owned is taken before the popup opens and the count left after the level has
    // started. Level 14 places two area clears and leaves both boosters in the wallet; level 15
    // places two as well but charges one, from 2 to 1. With none owned, one is bought and then
    // spent, which leaves 0.
    struct Case {
        int level;
        int booster;
        SpecialType special;
        int placed;
        int owned;
        int left;
    };
    // With none owned, the tap on the booster sells one, which is then chosen.
    for (const Case& start : {Case{14, 0, SpecialType::Area_Clear, 2, 2, 2},
                              {15, 0, SpecialType::Area_Clear, 2, 2, 1},
                              {15, 0, SpecialType::Area_Clear, 2, 0, 0},
                              {40, 1, SpecialType::Row_Clear, 1, 0, 0},
                              {40, 2, SpecialType::Color_Clear, 1, 1, 0}}) {
        SCOPED_TRACE(fmt::format("level {} booster {} owned {}", start.level, start.booster, start.owned));
        Wallet().toolNums = {};
        // Boosters use the first three places of toolNums directly, without the offset of three
        // that the tools need.
        Wallet().toolNums[start.booster] = start.owned;
        Wallet().diamond = 1000;
        WriteLevel(start.level);
        Open("Prefabs/StartLayer");
        Wait(1);
        Tap(fmt::format("booster{}", start.booster));
        if (start.owned == 0) {
            ASSERT_TRUE(IsOpen("Prefabs/PropLayer"));
            Tap("buyOne");
            EXPECT_EQ(Wallet().toolNums[start.booster], 1);
        }
        Tap("play");
        WaitForNewLevel();
        WaitAtRest();
        const GameControl& level = *boardsight::Control();
        EXPECT_EQ(Specials(level, start.special), start.placed);
        EXPECT_EQ(Wallet().toolNums[start.booster], start.left);
        // The choice has to be cleared once it is used, since a level that loads with it set
        // places the booster.
        EXPECT_FALSE(Globals().bringBoosts[start.booster]);
    }
}

TEST_F(Tools, TheStartPopupsVideoBringsAFreeRainbow) {
    // With nothing owned, the rainbow found later can only come from the video.
    Wallet().toolNums = {0, 0, 0, 0, 0, 0, 0};
    WriteLevel(40);
    Open("Prefabs/StartLayer");
    Wait(1);
    Tap("video");
    WatchAd();
    WaitForNewLevel();
    WaitAtRest();
    EXPECT_EQ(Specials(*boardsight::Control(), SpecialType::Color_Clear), 1);
    EXPECT_FALSE(Globals().freeBoosts);
}

TEST_F(Tools, AWinStreakGivesTwoMovesAndItsSpecialsBeforeInputOpens) {
    struct Case {
        int wins;
        int movesWhenOpen;
        int specials;
    };
    // One win opens input at 3.3 s, a moment before the moves land; three wins at 3.7 s, after.
    for (const Case& streak : {Case{1, kMoves, 0}, {3, kMoves + 2, 1}}) {
        SCOPED_TRACE(streak.wins);
        Single().winStreakOpen = true;
        Single().winCount = streak.wins;
        WriteLevel(40);
        LoadScene("game");
        // Waits for input alone and not for rest, because the counter is to be read at the moment
        // the board opens.
        WaitUntil([] { return boardsight::Control() && boardsight::Control()->ControlTouch; });
        GameControl& level = *boardsight::Control();
        EXPECT_EQ(level.board.m_moveNum, streak.movesWhenOpen);
        EXPECT_EQ(Specials(level, SpecialType::Fly_Clear), streak.specials);
        EXPECT_EQ(Specials(level, SpecialType::Col_Clear), streak.specials);
        // The moves land at 3.4 s. One win opens input at 3.3 s with 20 on the counter, and 0.15 s
        // later it shows 22; after three wins it already showed 22.
        Wait(0.15);
        EXPECT_EQ(level.board.m_moveNum, kMoves + 2);
    }
}

TEST_F(Tools, AStreakOfThreeWithTwoBoostersPlacesEachGiftToTheFrame) {
    Single().winStreakOpen = true;
    Single().winCount = 3;
    // Sets the choices directly instead of through the start popup, with one of each booster
    // owned, so that both counts must end at 0.
    Globals().bringBoosts = {true, false, true};
    Wallet().toolNums[0] = Wallet().toolNums[2] = 1;
    WriteLevel(40);
    LoadScene("game");
    // The streak's tip comes up in the frame in which the gifts are handed out.
    WaitUntil([this] { return IsOpen("Prefabs/LianshengTip"); });
    GameControl& level = *boardsight::Control();

    // The frame, counted from that one, in which each thing is first seen.
    std::map<std::string, int> seen;
    // Keeps only the first frame for each name, as try_emplace leaves an existing entry alone.
    // Something that never happens has no entry, and the comparison of the maps then fails.
    const auto note = [&seen](const std::string& what, bool isThere, int frame) {
        if (isThere)
            seen.try_emplace(what, frame);
    };
    // 270 frames are 4.5 s, a little more than the last event needs: input at 4.3 s is frame 258.
    for (int frame = 1; frame <= 270; ++frame) {
        RunFrames(1);
        note("badge", IsOpen("Prefabs/Add5Step"), frame);
        note("moves", level.board.m_moveNum == kMoves + 2, frame);
        note("flyer", Specials(level, SpecialType::Fly_Clear) == 1, frame);
        note("column", Specials(level, SpecialType::Col_Clear) == 1, frame);
        note("area", Specials(level, SpecialType::Area_Clear) == 1, frame);
        // The counts are compared for equality, so the two bombs must arrive in different frames.
        // If both came at once, "area" would never be noted.
        note("areas", Specials(level, SpecialType::Area_Clear) == 2, frame);
        note("colour", Specials(level, SpecialType::Color_Clear) == 1, frame);
        note("input", level.ControlTouch, frame);
    }
    // At 60 frames a second: the badge at 2.2 s lands 1.2 s later, the streak's flyer and column clear
    // at 2.4 s and 2.6 s, the two bombs at 3.5 s and 3.7 s, the rainbow at 3.9 s and input at 4.3 s.
    EXPECT_EQ(seen, (std::map<std::string, int>{{"badge", 132},
                                                {"moves", 204},
                                                {"flyer", 144},
                                                {"column", 156},
                                                {"area", 210},
                                                {"areas", 222},
                                                {"colour", 234},
                                                {"input", 258}}));
    EXPECT_EQ(Wallet().toolNums[0], 0);
    EXPECT_EQ(Wallet().toolNums[2], 0);
}

TEST_F(Tools, TheVideoButtonAtTenMovesLeftTurnsOnePieceIntoAFlyerOnce) {
    // Eleven moves put the counter one swap away from the ten at which the video button appears.
    GameControl& level = Play(40, 11);
    EXPECT_FALSE(IsShown("m_videoTool"));
    Swipe({2, 0}, {0, -60});
    WaitAtRest();
    ASSERT_EQ(level.board.m_moveNum, 10);
    // The swap and what falls after it could leave a flyer of their own, so the video's piece is
    // counted on top of those present.
    const int flyers = Specials(level, SpecialType::Fly_Clear);
    Wait(2);
    Tap("m_videoTool");
    WatchAd();
    Wait(1);
    EXPECT_EQ(Specials(level, SpecialType::Fly_Clear), flyers + 1);
    EXPECT_FALSE(IsShown("m_videoTool"));
}

TEST_F(Tools, AToolStepWithNoneOfTheToolGoesOnWithThePurchaseAndGivesTheButtonBack) {
    Wallet().toolNums = {};
    Wallet().diamond = 1000;
    GameControl& level = Play(40);
    // As the tutorial's tool step leaves it: the button lifted out of the bar, the step waiting for it.
    Node& button = NodeAt("tool0");
    // Outside the bar the button is no longer found under m_toolBg, so the taps below name it by
    // "tool0" alone.
    button.SetParent(level.GetNode().Parent());
    level.GuideSwitch = true;

    Tap("tool0");
    Tap("buyOne");
    EXPECT_EQ(level.m_toolIndex, 0);
    EXPECT_FALSE(level.GuideSwitch) << "the step has moved on";
    TapCell({0, 4});
    WaitAtRest();
    // Using the tool must also undo the lift: the button hangs in the bar again and can be tapped
    // there.
    EXPECT_EQ(NodeAt("tool0").Parent().name, "m_toolBg");
    EXPECT_TRUE(CanTap("m_toolBg/tool0"));
}

}  // namespace
}  // namespace hearthside
