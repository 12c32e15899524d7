/*
 * Builds random levels, plays them through the real game scene with the bot, and records each
 * departure from the board's rules as a line of text. A game writes its level to the file that the
 * scene loads, then alternates between waiting for rest, checking the board and making a move.
 * Every frame of the waiting is watched as well, for input that opens too early. All random
 * choices come from one generator, so an added, dropped or reordered draw changes everything after
 * it. The checks at rest may run frames themselves, to let landings and goal tokens finish.
 */
#include "playtest/Soak.h"

#include <set>

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "playtest/BoardSight.h"
#include "playtest/Bot.h"

namespace hearthside {
namespace {

/// A turn that has not come to rest after this long never ends.
constexpr double kLongestTurn = 120;
/// Goal tokens still in the air when the board rests have this long to reach the panel.
constexpr double kTokenFlight = 4;
/// A game that has not ended after this many moves is stuck.
constexpr int kMostTurns = 300;
/// How often the soak makes a move other than the bot's best, in percent.
constexpr int kOtherMoves = 30;
/// How long a piece that has landed may bounce on its cell.
constexpr double kLandingBounce = 0.35;
/// How far a piece at rest may stand from its cell's middle, in the board's units.
constexpr float kPlaceTolerance = 1;

struct Roll {
    int percent;
    ObjElement element;
};

/// The colour that a ball matches by.
constexpr int kBallColour = static_cast<int>(PieceType::Ball);

/// Whether a piece of the colour on the cell would finish a run of three or a square with the pieces
/// already placed to its left and below, the cells that are placed before it.
bool CompletesRun(const std::vector<std::vector<int>>& colours, Cell cell, int colour) {
    // Only the lower bounds are tested, because the questions below look left and down and never
    // past the far edges.
    const auto is = [&](int x, int y) {
        return x >= 0 && y >= 0 &&
               colours[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == colour;
    };
    const int x = cell.x;
    const int y = cell.y;
    // With colour 2 on (0, 0) and (1, 0), another 2 on (2, 0) is refused as a run. With 2 on (3,
    // 3), (4, 3) and (3, 4), another on (4, 4) is refused as a square.
    return (is(x - 1, y) && is(x - 2, y)) || (is(x, y - 1) && is(x, y - 2)) ||
           (is(x - 1, y) && is(x, y - 1) && is(x - 1, y - 1));
}

ObjElement At(Cell cell, int kind, int type, int level) {
    return {kind, type, level, cell.x, cell.y};
}

/// The controller's flags that say what the board is waiting for.
std::string StateOf(const GameControl& control) {
    int moving = 0;
    for (const Cell cell : control.board.Cells()) {
        if (const Ref<BaseBox> box = control.board.Box_Arr[cell]; box && box->m_moving)
            ++moving;
    }
    return fmt::format(
        "input {}, fall ended {}, refill asked {}, filling {}, colour {}, flyers {}, energy due {}, "
        "passes due {}, falling {}, moves {}, won {}, result shown {}",
        control.ControlTouch, control.fillDownEnd, control.fillWaiting, control.gameDown->IsFilling(),
        control.doingColor, control.m_flyCount, control.m_energyFull2, control.m_clearsDue, moving,
        control.board.m_moveNum, control.gameFinish->isWin, control.gameFinish->isShow);
}

}  // namespace

// Works in passes that depend on each other: ground and holes, the big obstacle, one item at most
// per free cell, then the layers, the exits and the goals. Goals come last because they are picked
// from what the earlier passes really placed.
MapData Soak::RandomLevel(Random& random) {
    const int width = random.Int(5, 9);
    const int height = random.Int(5, 9);
    MapData map = MapData::Blank(width, height);
    map.move = random.Int(12, 25);
    // The top row gets no holes. On a board of 9 by 9 the other 72 cells give about four.
    for (int y = 0; y < height - 1; ++y) {
        for (int x = 0; x < width; ++x) {
            if (random.Below(100) < 6)
                map.ValueAt({x, y}) = BoardValue::CanFill;
        }
    }
    map.RedrawGround();
    const int colours = random.Int(4, 6);
    for (int colour = 1; colour <= colours; ++colour)
        map.creators.push_back({static_cast<PieceType>(colour), random.Int(5, 20)});

    // A set holds each goal once and in a fixed order, so the pick by index at the end depends on
    // the seed alone.
    std::set<Goal> present;
    // Marks cells under an obstacle. Pieces do not mark theirs, which is why a cage or ice can
    // later lie on a piece.
    std::vector<std::vector<bool>> taken(static_cast<std::size_t>(width),
                                         std::vector<bool>(static_cast<std::size_t>(height)));
    const auto playable = [&](Cell cell) {
        return map.Contains(cell) && map.ValueAt(cell) == BoardValue::Playable;
    };
    // The test for playable comes first because it also checks the bounds, without which the look
    // into the table could run outside it.
    const auto isFree = [&](Cell cell) { return playable(cell) && !taken[cell.x][cell.y]; };

    // At most one big obstacle, on four free cells.
    if (random.Below(100) < 60) {
        // The anchor stays off the last column and the bottom row, which leaves room for a square
        // to its right and below. If one of the four cells is a hole, the board simply has no big
        // obstacle.
        const Cell anchor{random.Below(width - 1), random.Int(1, height - 1)};
        const auto cells = BigObstacleCells(anchor);
        if (std::ranges::all_of(cells, isFree)) {
            const int type = random.Int(1, 3);
            map.objObstacles.push_back(
                At(anchor, static_cast<int>(ObstacleKind::Big), type, random.Int(1, 8)));
            for (const Cell cell : cells)
                taken[cell.x][cell.y] = true;
            present.insert(type == 1 ? Goal::Cake : type == 2 ? Goal::Cloth : Goal::Bubble);
        }
    }

    // The matchable colour of each designer's piece so far, 0 where there is none.
    std::vector<std::vector<int>> placed(static_cast<std::size_t>(width),
                                         std::vector<int>(static_cast<std::size_t>(height)));
    bool hasDuck = false;
    // Cells are filled from the bottom row up and from left to right, the order that CompletesRun
    // relies on.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Cell cell{x, y};
            if (!isFree(cell))
                continue;
            // One roll picks the item, and each threshold adds its share to the one before: below
            // 6 is wood at 6 in 100, then 6 and 7 are a lamp at 2 in 100. From 33 on, the cell is
            // left for the board build to fill.
            const int roll = random.Below(100);
            const int hits = random.Int(1, 3);
            const auto obstacle = [&](ObstacleKind kind, int type, int level, std::optional<Goal> goal) {
                map.objObstacles.push_back(At(cell, static_cast<int>(kind), type, level));
                taken[x][y] = true;
                if (goal)
                    present.insert(*goal);
            };
            const auto piece = [&](PieceKind kind, int type, int level, std::optional<Goal> goal) {
                // Designers' pieces keep their cells, so the board build cannot break up a run of them.
                const int colour = kind == PieceKind::Ball    ? kBallColour
                                   : kind == PieceKind::Plain ? type
                                                              : 0;
                // A refused piece leaves the cell to the board build and adds no goal, so a goal
                // is never listed for something that was not placed. Kinds with colour 0 skip the
                // test.
                if (colour > 0 && colour <= kBallColour && CompletesRun(placed, cell, colour))
                    return;
                if (colour > 0 && colour <= kBallColour)
                    placed[x][y] = colour;
                map.objBoxes.push_back(At(cell, static_cast<int>(kind), type, level));
                if (goal)
                    present.insert(*goal);
            };
            // The order of this chain matters where a condition looks at the row as well. A roll
            // of 15 in the bottom row fails the ice machine's test and falls through to a jelly; a
            // 31 or 32 in the two lowest rows places nothing.
            if (roll < 6)
                obstacle(ObstacleKind::Plain, 1, hits, Goal::Wood);
            else if (roll < 8)
                obstacle(ObstacleKind::Plain, 2, hits, Goal::Lamp);
            else if (roll < 9)
                obstacle(ObstacleKind::ToyBox, 0, random.Int(1, 2), std::nullopt);
            else if (roll < 10)
                obstacle(ObstacleKind::GiftBox, 0, random.Int(1, 2), std::nullopt);
            else if (roll < 11)
                obstacle(ObstacleKind::Jewelry, 0, random.Int(1, 2), Goal::Jewelry);
            else if (roll < 12)
                obstacle(ObstacleKind::ColourCarton, random.Int(1, colours), random.Int(1, 2), std::nullopt);
            else if (roll < 13)
                obstacle(ObstacleKind::Flowerpot, 0, 1, Goal::Flowerpot);
            else if (roll < 14)
                obstacle(ObstacleKind::ButtonChain, random.Int(1, 2), 1, Goal::ButtonChain);
            else if (roll < 15)
                obstacle(ObstacleKind::BreadMachine, 0, 0, Goal::BreadMachine);
            else if (roll < 16 && y > 0)
                obstacle(ObstacleKind::IceMachine, 0, 0, std::nullopt);
            else if (roll < 18)
                piece(PieceKind::Jelly, 0, random.Int(1, 2), Goal::Jelly);
            else if (roll < 19)
                piece(PieceKind::Soup, 0, 0, Goal::Soup);
            else if (roll < 21)
                piece(PieceKind::Stone, random.Int(1, 2), random.Int(1, 2), Goal::GrassStone);
            else if (roll < 22)
                piece(PieceKind::JamJar, 0, 1, Goal::Oil);
            else if (roll < 24)
                piece(PieceKind::Ball, 0, 0, Goal::Ball);
            else if (roll < 26)
                piece(PieceKind::Plain, static_cast<int>(PieceType::Bottle), 0, Goal::Bottle);
            else if (roll < 27)
                piece(PieceKind::GrassBag, 0, 1, Goal::Grass);
            else if (roll < 28)
                piece(PieceKind::TimeBomb, random.Int(1, colours), 0, std::nullopt);
            else if (roll < 31)
                piece(PieceKind::Plain, random.Int(1, colours), random.Int(1, 5), std::nullopt);
            else if (roll < 33 && y >= 2) {
                // A duck has colour 0, so it is never refused and the flag can be set without
                // asking whether it was placed.
                piece(PieceKind::Duck, 0, 0, Goal::Duck);
                hasDuck = true;
            }
        }
    }

    // Layers, where they can lie.
    for (int y = 0; y < height; ++y) {
        // The layers need a pass of their own, after all obstacles are known.
        for (int x = 0; x < width; ++x) {
            const Cell cell{x, y};
            if (!playable(cell))
                continue;
            // An obstacle keeps off cages, bubbles, rubber and ice, but sand, oil and grass may
            // lie under it.
            const bool blocked = taken[x][y];
            if (!blocked && random.Below(100) < 5) {
                map.objCage.push_back(At(cell, 0, 1, random.Int(1, 2)));
            } else if (!blocked && random.Below(100) < 4) {
                // A cell gets a cage or a bubble, never both. The second draw happens only when
                // the first has failed, so the bubble's real chance is 95% of 4, or 3.8 in 100.
                map.objPaoPao.push_back(At(cell, 0, 1, random.Int(1, 2)));
                present.insert(Goal::Bubble);
            }
            if (random.Below(100) < 6) {
                map.objFloor.push_back(At(cell, 0, static_cast<int>(FloorType::Sand), random.Int(1, 2)));
                present.insert(Goal::Sand);
            } else if (random.Below(100) < 3) {
                map.objFloor.push_back(At(cell, 0, static_cast<int>(FloorType::Oil), 0));
                present.insert(Goal::Oil);
            }
            if (random.Below(100) < 5) {
                map.objGrass.push_back(At(cell, 0, 0, 0));
                present.insert(Goal::Grass);
            }
            if (!blocked && random.Below(100) < 3)
                map.objRubber.push_back(At(cell, random.Below(2), 0, 1));
            if (!blocked && random.Below(100) < 5)
                map.objIce.push_back(At(cell, static_cast<int>(IceKind::Ice), 0, random.Int(1, 2)));
        }
    }
    // Ducks need a way out, so every playable cell of the bottom row becomes an exit, even under
    // an obstacle. A board without ducks gets none.
    if (hasDuck) {
        for (int x = 0; x < width; ++x) {
            if (playable({x, 0}))
                map.objTp.push_back(At({x, 0}, 0, static_cast<int>(TeleportType::DuckExit), 0));
        }
    }

    // A colour goal, and one of the blockers that the board holds when it holds any.
    map.targets.push_back({static_cast<Goal>(random.Int(1, colours)), random.Int(10, 30)});
    // A board with no blockers keeps the colour goal alone.
    if (!present.empty()) {
        const std::vector<Goal> goals(present.begin(), present.end());
        const Goal goal = goals[static_cast<std::size_t>(random.Below(static_cast<int>(goals.size())))];
        map.targets.push_back({goal, goal == Goal::Grass ? random.Int(3, 12) : random.Int(1, 6)});
    }
    return map;
}

// The turn number runs on over all games and does not start again with each.
void Soak::Fault(std::string what) {
    m_faults.push_back(fmt::format("game {} turn {}: {}", m_games, m_turns, what));
}

// Plays until the level is decided or a fault makes going on pointless. A fault that ends the game
// here does not stop the soak: the next call writes a new board and loads the scene again.
void Soak::PlayGame() {
    ++m_games;
    const MapData map = RandomLevel(m_random);
    const std::filesystem::path file =
        App().Config().appDataFolder / "Resources" / fmt::format("maps/map{}.txt", kLevel);
    // Each game overwrites the same level file. It must be written, and the wallet set to its
    // number, before the scene loads, or the game would start on another board.
    if (!WriteFileAtomically(file, LevelFileText(map))) {
        Fault("the level file could not be written");
        return;
    }
    Wallet().gameLevel = kLevel;
    m_harness.LoadScene("game");
    m_harness.RunFrames(2);
    Ref<GameControl> control = boardsight::Control();
    if (!control) {
        Fault("the level did not start");
        return;
    }
    Bot bot(m_harness);
    // The last game may have ended with input open. Left set, the flag would hide the first
    // opening of this one from CheckFrame.
    m_wasOpen = false;
    if (!Settle(*control)) {
        Fault("the level's start never came to rest");
        return;
    }
    for (int turn = 0; turn < kMostTurns; ++turn) {
        // The outcome is asked before the checks, so a board that the level's end has left in
        // disorder is not reported.
        const std::string outcome = Bot::Outcome(m_harness);
        if (outcome != "playing") {
            m_won += outcome == "won" ? 1 : 0;
            return;
        }
        CheckRest(*control);
        std::vector<BotMove> moves = Bot::Look(*control).Moves(control->GuideSwitch);
        // The swap puts another move first and keeps the best one in the list as a fallback. The
        // draw may also pick the first itself: with five moves, a different one leads in 30% x 4/5
        // = 24% of turns.
        if (!moves.empty() && m_random.Below(100) < kOtherMoves)
            std::swap(moves.front(),
                      moves[static_cast<std::size_t>(m_random.Below(static_cast<int>(moves.size())))]);
        bool made = false;
        // A move on offer may be refused, so the rest are tried in order. It is a fault only when
        // none is taken.
        for (const BotMove& move : moves) {
            if (bot.Make(*control, move)) {
                made = true;
                break;
            }
        }
        if (!made) {
            Fault(fmt::format("none of the {} moves on offer was taken", moves.size()));
            return;
        }
        // Counted before settling, so that faults seen while the board moves carry the number of
        // the move that caused them.
        ++m_turns;
        if (!Settle(*control)) {
            Fault("the turn never ended: " + StateOf(*control));
            return;
        }
    }
    Fault("the game never ended");
}

// Rest means more than the bot's own test, for a clear pass or an energy flyer still due would set
// the board moving again. A decided level counts as settled at once, since its board need not come
// to rest. The limit is in game frames, not in real time.
bool Soak::Settle(const GameControl& control) {
    const int frames = static_cast<int>(kLongestTurn * Harness::kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        if (Bot::Outcome(m_harness) != "playing")
            return true;
        if (Bot::AtRest(control) && !control.IsClearDue() && !control.m_energyFull2)
            return true;
        m_harness.RunFrames(1);
        CheckFrame(control);
    }
    return false;
}

void Soak::CheckFrame(const GameControl& control) {
    const bool open = control.ControlTouch && control.fillDownEnd;
    // Only the change from closed to open is checked, so an early opening gives one fault and not
    // one for every frame that follows.
    if (open && !m_wasOpen) {
        std::vector<std::string> moving;
        // All reasons are gathered into a single fault, so that one opening shows everything that
        // was still under way.
        if (control.m_flyCount > 0)
            moving.push_back(fmt::format("{} flyers in the air", control.m_flyCount));
        if (control.IsClearDue())
            moving.push_back(fmt::format("{} clear passes or refills due", control.m_clearsDue));
        if (control.m_energyFull2)
            moving.emplace_back("an energy flyer due");
        if (control.gameDown && control.gameDown->IsFilling())
            moving.emplace_back("a refill running");
        for (const Cell cell : control.board.Cells()) {
            if (const Ref<BaseBox> box = control.board.Box_Arr[cell]; box && box->m_moving)
                moving.push_back(fmt::format("a piece falling into ({}, {})", cell.x, cell.y));
        }
        if (!moving.empty())
            Fault(fmt::format("input opened with {}", fmt::join(moving, ", ")));
    }
    m_wasOpen = open;
}

// The order counts: pieces get their moment to land before their places are judged, and tokens get
// theirs before the goals are compared. Both waits end as soon as the condition holds, and what is
// still wrong when they run out is reported by the loops after them.
void Soak::CheckRest(const GameControl& control) {
    const BoardModel& board = control.board;
    // A piece that has just landed bounces on its cell for a moment.
    const auto placed = [&] {
        for (const Cell cell : board.Cells()) {
            const Ref<BaseBox> box = board.Box_Arr[cell];
            if (box && glm::length(box->GetNode().LocalPosition() - control.GetPoint(cell)) > kPlaceTolerance)
                return false;
        }
        return true;
    };
    for (int frame = 0; !placed() && frame < kLandingBounce * Harness::kFramesPerSecond; ++frame)
        m_harness.RunFrames(1);
    // Pieces are told apart by address, so one held by two cells is reported at the second of
    // them.
    std::set<const BaseBox*> seen;
    for (const Cell cell : board.Cells()) {
        const Ref<BaseBox> box = board.Box_Arr[cell];
        if (!box)
            continue;
        if (!seen.insert(box.Get()).second)
            Fault(fmt::format("a piece stands in two cells, one of them ({}, {})", cell.x, cell.y));
        // The piece keeps its own row and column beside the board's table, and the two must agree.
        if (box->GetCell() != cell)
            Fault(fmt::format("the piece in ({}, {}) thinks it is in ({}, {})", cell.x, cell.y, box->m_row,
                              box->m_col));
        const Node& node = box->GetNode();
        const Vec2 offset = node.LocalPosition() - control.GetPoint(cell);
        // A piece can be in the right cell for the rules and still look wrong: hidden, away from
        // its place, or shrunk below half its size.
        if (!node.IsShown() || glm::length(offset) > kPlaceTolerance || node.scale.x < 0.5F)
            Fault(fmt::format("the piece in ({}, {}) is drawn {} at ({:.0f}, {:.0f}) scaled {:.2f}", cell.x,
                              cell.y, node.IsShown() ? "shown" : "hidden", offset.x, offset.y, node.scale.x));
    }
    if (control.gameMatch->MatchAll(false))
        Fault("a match is left on the board at rest");

    // The first counts are those of the rules, the second those on the panel. They may differ
    // while tokens fly: a goal can stand at 7 and show 9 until two more arrive.
    const auto agree = [&] {
        for (int i = 0; i < board.m_targetNum; ++i) {
            if (board.m_targetCounts.at(static_cast<std::size_t>(i)) !=
                board.m_targetCounts2.at(static_cast<std::size_t>(i)))
                return false;
        }
        return true;
    };
    for (int frame = 0; !agree() && frame < kTokenFlight * Harness::kFramesPerSecond; ++frame)
        m_harness.RunFrames(1);
    for (int i = 0; i < board.m_targetNum; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const int logical = board.m_targetCounts.at(index);
        const int shown = board.m_targetCounts2.at(index);
        if (logical != shown)
            Fault(fmt::format("goal {} counts {} but shows {}", i, logical, shown));
        // The panel may have fewer labels than there are goals, so the index is checked first.
        if (index < control.m_targeText.size()) {
            const Ref<Text>& label = control.m_targeText[index];
            // The text is compared only above zero, so a finished goal may show something other
            // than "0".
            if (label && label->GetNode().IsShown() && shown > 0 && label->GetText() != std::to_string(shown))
                Fault(fmt::format("goal {} is drawn as \"{}\" with {} left", i, label->GetText(), shown));
        }
    }
}

}  // namespace hearthside
