/*
 * Fires the specials that a pass has marked and marks the cells that they reach. DoSpecial scans
 * the board, disarms each special it finds and starts its clear shortly after; the line, area and
 * ball clears then pass every reached cell through MarkAvail, which decides between a hit on a
 * cover and a clear of the piece. Those marks can arm further specials for a later scan, which is
 * how chains run. A colour clear works differently: it sends one timed beam to each matching piece
 * and holds the refill back until the last such clear is over. Clears that start on grass also
 * spread it over the cells they reach.
 */
#include "match3/rules/GameClear.h"

#include "engine/Application.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "framework/sound/AudioManager.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {
namespace {

/// Specials fire this long after the pass that marks them.
constexpr double kFireDelay = 0.1;
constexpr double kLineWait = 0.2;
constexpr double kBallWait = 0.3;
constexpr double kBeamGap = 0.06;
constexpr double kBeamFlight = 0.4;

/// A jelly stops a line clear unless ice, rubber or a bubble cover takes the hit for it; a bubble that it
/// carries does not, as the jelly itself still reacts.
bool BlocksLine(const BoardModel& board, Cell cell) {
    const BaseBox* piece = board.Box_Arr[cell].Get();
    return piece && piece->m_kind == PieceKind::Jelly && piece->iceLv <= 0 && piece->rubberLv <= 0 &&
           !board.PaoPao_Arr[cell];
}

}  // namespace

void GameClear::MarkAvail(Cell cell, int level) {
    if (!board.Contains(cell))
        return;
    CellState& state = board.Status_Arr[cell];
    // A cell where a special has just been built absorbs one mark and becomes available again, so
    // the clear that made the special does not remove it. The next mark counts as usual.
    if (state == CellState::BuildSpecial) {
        state = CellState::Available;
        return;
    }
    // The first mark wins: a cell already preparing to clear keeps its state and the level stored
    // with it.
    if (state != CellState::Available)
        return;
    // The level is the distance from the centre for a line and 0 for an area, a ball or a whole
    // board clear.
    board.ClearLv_Arr[cell] = level;
    if (board.Obstacle_Arr[cell] || board.PaoPao_Arr[cell]) {
        // An obstacle or bubble cover takes the hit in place of the piece, so the cell's state
        // stays available and the piece under it is not cleared.
        board.ObsStatus_Arr[cell] = ObstacleHit::Hit;
        return;
    }
    // A bottle gets both marks, the obstacle hit here and the clear state below, as there is no
    // return in between.
    if (const BaseBox* piece = board.Box_Arr[cell].Get(); piece && piece->m_type == PieceType::Bottle)
        board.ObsStatus_Arr[cell] = ObstacleHit::Hit;
    state = CellState::PrepareToClear;
}

double GameClear::DoSpecial() {
    // Stays -1 when nothing fires, which tells the caller apart from a real wait. Specials found
    // in one scan fire together, so the longest wait is kept and not the sum.
    double wait = -1;
    GameAction& action = *gameControl.gameAction;
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            BaseBox* piece = board.Box_Arr[cell].Get();
            // A special under a cage, ice or rubber is skipped with its type untouched, so it can
            // still fire once it is free.
            if (!piece || board.Cage_Arr[cell] || piece->iceLv > 0 || piece->rubberLv > 0 ||
                board.Status_Arr[cell] < CellState::PrepareToClear)
                continue;
            const SpecialType special = piece->m_specialType;
            if (special == SpecialType::No_Clear) {
                if (piece->m_kind != PieceKind::Ball)
                    continue;
                action.BallBombAction(cell);
                // A ball is made plain before its delayed burst, so that the next scan does not
                // set it off twice.
                piece->m_kind = PieceKind::Plain;
                gameControl.After(kFireDelay, [this, cell] {
                    MatchBall(cell);
                    gameControl.After(0.1, [] { PlaySound("m_qiqiu"); });
                });
                wait = std::max(wait, kBallWait);
                continue;
            }
            // Disarmed before anything is scheduled, for the same reason; the switch below works
            // on the copy taken earlier.
            piece->m_specialType = SpecialType::No_Clear;
            action.CoinAction(cell);
            switch (special) {
            case SpecialType::Row_Clear:
                gameControl.After(kFireDelay, [this, cell] {
                    MatchRow(cell, true);
                    PlaySound("hengshu");
                });
                wait = std::max(wait, kLineWait);
                break;
            case SpecialType::Col_Clear:
                gameControl.After(kFireDelay, [this, cell] {
                    MatchCol(cell, true);
                    PlaySound("hengshu");
                });
                wait = std::max(wait, kLineWait);
                break;
            case SpecialType::Area_Clear:
                gameControl.After(kFireDelay, [this, cell] {
                    MatchArea(cell);
                    PlaySound("bomb");
                });
                wait = std::max(wait, kLineWait);
                break;
            case SpecialType::Color_Clear: {
                // The colour is picked now and not inside the delayed call, because the wait below
                // must be worked out for the same colour that the beams will hunt.
                const PieceType colour = GetColorType();
                gameControl.After(kFireDelay,
                                  [this, cell, colour] { MatchColor(cell, colour, PieceKind::Plain); });
                wait = std::max(wait, MatchColorTime(colour, PieceKind::Plain));
                break;
            }
            case SpecialType::Fly_Clear:
                gameControl.After(kFireDelay,
                                  [this, cell] { gameControl.gameClear->MatchFly(cell, FlyEffect::Mark); });
                wait = std::max(wait, kLineWait);
                break;
            case SpecialType::No_Clear: break;
            }
        }
    }
    return wait;
}

PieceType GameClear::GetColorType() const {
    std::vector<PieceType> candidates;
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const BaseBox* piece = board.Box_Arr[Cell{x, y}].Get();
            if (piece && piece->m_specialType == SpecialType::No_Clear && piece->m_kind == PieceKind::Plain &&
                piece->m_type >= PieceType::Colour1 && piece->m_type <= PieceType::Ball)
                candidates.push_back(piece->m_type);
        }
    }
    // With no plain piece on the board there is nothing to pick from, so the first colour stands
    // in.
    if (candidates.empty())
        return PieceType::Colour1;
    return App().rulesRandom.Pick(candidates);
}

double GameClear::MatchColorTime(PieceType type, PieceKind kind) const {
    int count = 0;
    for (const Cell cell : board.Cells())
        count += gameControl.gameMatch->CheckSame(cell, type, kind) ? 1 : 0;
    // Must stay in step with the length that MatchColor returns: 10 matching pieces give 10 * 0.06
    // + 0.8 = 1.4 seconds in both.
    return count * kBeamGap + 0.8;
}

int GameClear::MatchRow(Cell cell, bool action) {
    return MatchLine(cell, {1, 0}, action);
}

int GameClear::MatchCol(Cell cell, bool action) {
    return MatchLine(cell, {0, 1}, action);
}

int GameClear::MatchLine(Cell cell, Cell step, bool action) {
    const bool alongX = step.x != 0;
    const int length = alongX ? board.m_width : board.m_height;
    const auto position = [alongX](Cell at) { return alongX ? at.x : at.y; };
    const auto along = [&](int index) { return alongX ? Cell{index, cell.y} : Cell{cell.x, index}; };
    const int centre = position(cell);

    // Each way from the centre the line runs to the edge or up to a bare jelly, which it hits and stops at.
    int upperEnd = length;
    for (int k = 0; centre + k < length; ++k) {
        MarkAvail(along(centre + k), k);
        // The mark comes before the test, so the jelly itself is hit. The centre, where k is 0,
        // never stops the line, so a clear that starts on a jelly still runs out.
        if (k >= 1 && BlocksLine(board, along(centre + k))) {
            upperEnd = centre + k;
            break;
        }
    }
    int lowerEnd = 0;
    for (int k = 0; centre - k >= 0; ++k) {
        MarkAvail(along(centre - k), k);
        if (k >= 1 && BlocksLine(board, along(centre - k))) {
            // The upper end is exclusive and the lower one inclusive, hence the plus one. From
            // centre 4 with jellies at 6 and 2, the ends are 6 and 3, so grass can reach cells 3
            // to 5 and neither jelly.
            lowerEnd = centre - k + 1;
            break;
        }
    }

    // Grass spreads from the centre's nearest grassy cell on each side out to the end of the line.
    int upperGrass = length;
    for (int i = centre; i < length; ++i) {
        if (board.GrassBg_Arr[along(i)]) {
            upperGrass = i;
            break;
        }
    }
    int lowerGrass = -1;
    for (int i = centre; i >= 0; --i) {
        if (board.GrassBg_Arr[along(i)]) {
            lowerGrass = i;
            break;
        }
    }
    // With no grass on this side the start equals the length and the loop does not run. The same
    // holds when the nearest grass lies at or beyond the jelly that stopped the line.
    for (int i = upperGrass; i < upperEnd; ++i)
        gameControl.gameDoObj->SetGrassBg(along(i));
    for (int i = lowerGrass; i >= lowerEnd && i >= 0; --i)
        gameControl.gameDoObj->SetGrassBg(along(i));

    if (action) {
        if (alongX)
            gameControl.gameAction->RowAction(cell);
        else
            gameControl.gameAction->ColumnAction(cell);
    }
    // A distance in cells along the full line, whatever jelly cut it short: in a line of 9, centre
    // 6 gives 6 and centre 2 gives 8 - 2 = 6.
    return centre > length / 2 ? centre : length - 1 - centre;
}

void GameClear::MatchArea(Cell cell) {
    const bool hasGrass = board.GrassBg_Arr[cell];
    for (int y = cell.y - 2; y <= cell.y + 2; ++y) {
        for (int x = cell.x - 2; x <= cell.x + 2; ++x) {
            // Leaving out the four corners of the 5 by 5 square gives 21 cells, fewer at the
            // board's edge.
            const bool isCorner = std::abs(x - cell.x) == 2 && std::abs(y - cell.y) == 2;
            const Cell reached{x, y};
            if (isCorner || !board.Contains(reached))
                continue;
            if (hasGrass)
                gameControl.gameDoObj->SetGrassBg(reached);
            MarkAvail(reached, 0);
        }
    }
    gameControl.gameAction->BombAction(cell);
}

void GameClear::MatchBall(Cell cell) {
    const bool hasGrass = board.GrassBg_Arr[cell];
    for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
        for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
            const Cell reached{x, y};
            // The ball's own cell is left out, so it reaches at most 8 neighbours.
            if (reached == cell || !board.Contains(reached))
                continue;
            if (hasGrass)
                gameControl.gameDoObj->SetGrassBg(reached);
            MarkAvail(reached, 0);
        }
    }
}

void GameClear::MatchAll(Cell cell) {
    const bool hasGrass = board.GrassBg_Arr[cell];
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            MarkAvail({x, y}, 0);
            if (hasGrass)
                gameControl.gameDoObj->SetGrassBg({x, y});
        }
    }
    PlaySound("color_color");
    gameControl.gameAction->DbColorAction(cell);
}

void GameClear::MatchColRowBag(Cell cell) {
    gameControl.After(kFireDelay, [this, cell] {
        MatchRow(cell, true);
        MatchCol(cell, true);
    });
}

double GameClear::MatchColor(Cell cell, PieceType type, PieceKind kind) {
    const bool hasGrass = board.GrassBg_Arr[cell];
    // The special is only hidden here, as its cell is still to be cleared by the state set below;
    // the rainbow effect takes its place on screen.
    if (const Ref<BaseBox> special = board.Box_Arr[cell])
        SetActive(*special, false);
    const Ref<Node> rainbow = Instantiate("m3game/effect/colorLine/color", gameControl.m_actionRoot);
    if (rainbow)
        rainbow->SetLocalPosition(board.GetPoint(cell));
    PlaySound("color_begin");
    // Set directly and not through MarkAvail, so neither a cover nor the guard of a new special
    // can hold the clear back.
    board.Status_Arr[cell] = CellState::PrepareToClear;
    gameControl.gameMatch->MatchObstacle(cell);
    gameControl.gameAction->ColorAction(cell);

    int beams = 0;
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell target{x, y};
            if (!gameControl.gameMatch->CheckSame(target, type, kind))
                continue;
            // Counted before sending, so the first beam has number 1 and none starts without a
            // gap.
            ++beams;
            SendBeam(cell, board.Box_Arr[target], beams, hasGrass);
        }
    }

    // Two colour clears may overlap. The count keeps doingColor set until the last one ends, and
    // only that one resumes the refill. A clear that finds no target goes through the same steps
    // and lets go after 0.8 seconds.
    ++m_colorClears;
    gameControl.doingColor = true;
    const double length = beams * kBeamGap;
    // The last beam hits at length + 0.5, so the closing clip starts 0.1 later and the refill is
    // released at length + 0.8, the time returned. With 10 beams these are 1.1, 1.2 and 1.4
    // seconds.
    gameControl.After(length + 0.6, [this, cell, rainbow] {
        if (rainbow) {
            if (const Ref<ClipPlayer> clips = rainbow->Get<ClipPlayer>())
                clips->PlayClip("over", false);
        }
        gameControl.gameAction->ColorEnd(cell);
        gameControl.After(0.2, [this, rainbow] {
            if (rainbow)
                rainbow->Destroy();
            --m_colorClears;
            gameControl.doingColor = m_colorClears > 0;
            if (!gameControl.doingColor)
                gameControl.ResumeRefill();
        });
    });
    return length + 0.8;
}

void GameClear::SendBeam(Cell from, const Ref<BaseBox>& aimed, int number, bool hasGrass) {
    // The hit is the rule's own, so that it does not hang on the beam's picture.
    const Cell target = aimed->GetCell();
    // Beam 1 starts at 0.16 seconds and hits at 0.56; each further beam follows 0.06 later.
    const double start = number * kBeamGap + 0.1;
    gameControl.After(start, [] { PlaySound("color_line"); });
    gameControl.After(start + kBeamFlight,
                      [this, target, aimed, hasGrass] { BeamHit(target, aimed, hasGrass); });
    if (const Ref<Node> beam = Instantiate("m3game/effect/colorLine/trail", gameControl.m_actionRoot)) {
        beam->SetLocalPosition(board.GetPoint(from));
        beam->Play(
            Sequence(Wait(start), MoveTo(beam, board.GetPoint(target), kBeamFlight), Wait(0.5)).Then([beam] {
                beam->Destroy();
            }));
    }
}

void GameClear::BeamHit(Cell cell, const Ref<BaseBox>& aimed, bool hasGrass) {
    // A beam acts only on the piece that it was sent to, and only while that is still in its cell.
    if (!aimed || board.Box_Arr[cell] != aimed)
        return;
    // Grass comes from the cell of the colour clear, whose state was read at its start, and not
    // from the target.
    if (hasGrass)
        board.GrassBg_Arr[cell] = true;
    board.Status_Arr[cell] = CellState::PrepareToClear;
    gameControl.gameMatch->MatchObstacle(cell);
    aimed->m_aim = false;
    gameControl.gameAction->BuildAction(cell);
    // A caged, iced or rubbered piece has its cell marked like the others, but it does not swell
    // or light up, since the cover takes the hit.
    if (!board.Cage_Arr[cell] && aimed->iceLv <= 0 && aimed->rubberLv <= 0) {
        Node& node = aimed->GetNode();
        node.Play(ScaleTo(node, 1.1F, 0.1));
        aimed->ColorShare();
    }
}

}  // namespace hearthside
