// Combinations of two swapped specials, and the beams of a colour combination.

#include <cmath>

#include "engine/Application.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "match3/GameControl.h"
#include "match3/rules/GameClear.h"
#include "match3/views/BaseBox.h"

namespace hearthside {
namespace {

// Turns a swap of two pieces into one combined effect and tells the swap when its clear pass is
// due. MatchSuper strips both specials, hides the pieces where needed and picks the effect; the
// effects mark cells at once or after a delay that ends before m_superTime. Colour combinations
// work differently: ColorBeams sends one beam to each piece of a colour, and each beam later runs
// its own pass, held open by m_clearsDue. Flying combinations hand over to MatchFly and are
// tracked by m_flyCount.
constexpr const char* kColourAnimation = "m3game/effect/colorLine/color";
constexpr const char* kBeam = "m3game/effect/colorLine/trail";

/// The pause between two beams of a colour combination, and how long one takes to reach its piece.
constexpr double kBeamStep = 0.06;
// ColorBeams uses the same value when the beam node is missing, so the passes keep their timing.
constexpr double kBeamFlight = 0.4;

bool IsLine(SpecialType type) {
    return type == SpecialType::Row_Clear || type == SpecialType::Col_Clear;
}

/// A line special fired by a flyer keeps its direction.
FlyEffect LineEffect(SpecialType line) {
    return line == SpecialType::Row_Clear ? FlyEffect::Row : FlyEffect::Col;
}

// Switches off only the view. The piece stays in Box_Arr, so its cell still has to be marked for
// clearing. The box must not be null.
void Hide(const Ref<BaseBox>& box) {
    box->GetNode().SetActive(false);
}

}  // namespace

// ---- Combinations ----

bool GameClear::MatchSuper(const Ref<BaseBox>& box1, const Ref<BaseBox>& box2) {
    if (!box1 || !box2)
        return false;
    // Types and cells are copied first, because the special types are wiped before the effect is
    // chosen. The cells are those after the trade, so cell1 is where the moved piece ended up.
    const SpecialType s1 = box1->m_specialType;
    const SpecialType s2 = box2->m_specialType;
    const Cell cell1 = box1->GetCell();
    const Cell cell2 = box2->GetCell();
    const bool plain1 = s1 == SpecialType::No_Clear;
    const bool plain2 = s2 == SpecialType::No_Clear;
    if (plain1 && plain2)
        return false;
    double& superTime = gameControl.m_superTime;

    // A colour special with a plain piece clears that piece's colour, a bottle's none.
    if (plain1 || plain2) {
        const Ref<BaseBox>& colour = plain1 ? box2 : box1;
        const Ref<BaseBox>& plain = plain1 ? box1 : box2;
        // Returning here leaves both pieces and m_superTime untouched, so a line, area or flying
        // special swapped with a plain piece keeps its special.
        if (colour->m_specialType != SpecialType::Color_Clear || plain->m_type > PieceType::Ball)
            return false;
        colour->m_specialType = SpecialType::No_Clear;
        superTime = MatchColor(colour->GetCell(), plain->m_type, plain->m_kind);
        return true;
    }

    // Wiped before any cell is marked; otherwise the clear pass would find these two as marked
    // specials and fire them a second time on their own.
    box1->m_specialType = SpecialType::No_Clear;
    box2->m_specialType = SpecialType::No_Clear;
    if (s1 == SpecialType::Color_Clear && s2 == SpecialType::Color_Clear) {
        Hide(box1);
        Hide(box2);
        MatchAll(cell1);
        superTime = 0.8;
        return true;
    }

    // A colour special with another special turns a colour into that special, from the colour's cell.
    if (s1 == SpecialType::Color_Clear || s2 == SpecialType::Color_Clear) {
        const bool colourFirst = s1 == SpecialType::Color_Clear;
        const Ref<BaseBox>& other = colourFirst ? box2 : box1;
        const SpecialType made = colourFirst ? s2 : s1;
        const Cell colourCell = colourFirst ? cell1 : cell2;
        Hide(other);
        // The partner's cell is marked here, while ColorBeams marks the colour special's own cell.
        board.Status_Arr[other->GetCell()] = CellState::PrepareToClear;
        if (IsLine(made))
            superTime = MatchColorCol(colourCell);
        else if (made == SpecialType::Area_Clear)
            superTime = MatchColorArea(colourCell);
        else
            superTime = MatchColorFly(colourCell);
        return true;
    }

    Hide(box1);
    Hide(box2);
    if (s1 == SpecialType::Fly_Clear || s2 == SpecialType::Fly_Clear) {
        // Short, because the flyers do the rest: each one starts a clear pass of its own when it
        // lands.
        superTime = 0.1;
        if (s1 == s2) {
            FlyFly(cell1);
            return true;
        }
        const SpecialType carried = s1 == SpecialType::Fly_Clear ? s2 : s1;
        // MatchFly marks only the four neighbours, so the centre needs its own mark. By now colour
        // specials have been dealt with, so `carried` is a line or an area special.
        MarkAvail(cell1, 0);
        MatchFly(cell1, IsLine(carried) ? LineEffect(carried) : FlyEffect::Area);
        return true;
    }
    if (IsLine(s1) && IsLine(s2)) {
        MatchColRow(cell1, true);
        superTime = 0.8;
    } else if (s1 == SpecialType::Area_Clear && s2 == SpecialType::Area_Clear) {
        MatchBombBomb(cell1);
        superTime = 0.9;
    } else {
        // What is left is one line and one area special, in either order.
        MatchBombCol(cell1);
        superTime = 0.8;
    }
    return true;
}

// `flag` controls only the effect and its sound; the lines fire after 0.6 seconds in both cases.
// MatchSuper sets the pass at 0.8, so the marks are in place 0.2 seconds earlier.
void GameClear::MatchColRow(Cell cell, bool flag) {
    if (flag) {
        gameControl.gameAction->ColColAction(cell);
        PlaySound("col_col");
    }
    gameControl.After(0.6, [this, cell] {
        MatchRow(cell, true);
        MatchCol(cell, true);
    });
}

void GameClear::MatchBombCol(Cell cell) {
    gameControl.gameAction->BombColAction(cell);
    PlaySound("col_bomb");
    const bool hasGrass = board.GrassBg_Arr[cell];
    gameControl.After(0.6, [this, cell, hasGrass] {
        // The cell and its four neighbours, which take the grass if the centre had it when the
        // combination began.
        const Cell centres[] = {
            {cell.x, cell.y - 1}, cell, {cell.x, cell.y + 1}, {cell.x - 1, cell.y}, {cell.x + 1, cell.y}};
        if (hasGrass) {
            for (const Cell centre : centres)
                gameControl.gameDoObj->SetGrassBg(centre);
        }
        // Three rows and then three columns. At the board's edge the missing ones are dropped:
        // from (0, 0) only rows 0 and 1 and columns 0 and 1 fire.
        for (int dy = -1; dy <= 1; ++dy) {
            if (board.Contains({cell.x, cell.y + dy}))
                MatchRow({cell.x, cell.y + dy}, true);
        }
        for (int dx = -1; dx <= 1; ++dx) {
            if (board.Contains({cell.x + dx, cell.y}))
                MatchCol({cell.x + dx, cell.y}, true);
        }
    });
}

void GameClear::MatchBombBomb(Cell cell) {
    PlaySound("m_super");
    const bool hasGrass = board.GrassBg_Arr[cell];
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            // Drops the four corners of the 7 by 7 square, leaving 49 - 4 = 45 cells. Near an edge
            // some of them lie outside the board and are still passed on.
            if (std::abs(dx) == 3 && std::abs(dy) == 3)
                continue;
            const Cell at{cell.x + dx, cell.y + dy};
            if (hasGrass)
                gameControl.gameDoObj->SetGrassBg(at);
            MarkAvail(at, 0);
        }
    }
    gameControl.gameAction->DbBombAction(cell);
}

// Clears the 3 by 3 block around the cell, then launches three flyers at 0.2, 0.4 and 0.6 seconds.
void GameClear::FlyFly(Cell cell) {
    const bool hasGrass = board.GrassBg_Arr[cell];
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Cell at{cell.x + dx, cell.y + dy};
            if (hasGrass)
                gameControl.gameDoObj->SetGrassBg(at);
            MarkAvail(at, 0);
        }
    }
    // The three are counted in the air from now, so that no fall ends between two launches.
    constexpr int kFlyers = 3;
    gameControl.m_flyCount += kFlyers;
    for (int i = 1; i <= kFlyers; ++i) {
        gameControl.After(0.2 * i, [this, cell] {
            // MatchFly counts its flyer itself, so the advance count is handed back just before.
            // At the first launch the count goes from 3 to 2 and back to 3 within this one
            // callback.
            --gameControl.m_flyCount;
            MatchFly(cell, FlyEffect::Mark);
        });
    }
}

// ---- Beams of a colour combination ----

float GameClear::MatchColorCol(Cell cell) {
    return ColorBeams(cell, SpecialType::Row_Clear);
}

float GameClear::MatchColorArea(Cell cell) {
    return ColorBeams(cell, SpecialType::Area_Clear);
}

float GameClear::MatchColorFly(Cell cell) {
    return ColorBeams(cell, SpecialType::Fly_Clear);
}

// Beams go out one after another, each changes its piece on arrival, and the changed pieces are
// then set off in the same order. The delays add up to 1.2 + 0.12 * k seconds for beam k: 1.32 for
// the first and 2.4 for the tenth. The last beam is therefore also the last to run its pass.
float GameClear::ColorBeams(Cell cell, SpecialType made) {
    const bool hasGrass = board.GrassBg_Arr[cell];
    if (const Ref<BaseBox> own = board.Box_Arr[cell])
        Hide(own);
    gameControl.gameAction->ColorAction(cell);
    PlaySound("color_begin");
    const Ref<Node> animation = PlaceEffect(kColourAnimation, cell);
    board.Status_Arr[cell] = CellState::PrepareToClear;

    const PieceType colour = GetColorType();
    const bool flying = made == SpecialType::Fly_Clear;
    std::vector<Cell> cells;
    for (int y = 0; y < board.m_height; ++y) {
        // Flying specials are made from row 0 upwards, the others from the highest row down. With
        // 9 rows, the others start at row 8.
        const int row = flying ? y : board.m_height - 1 - y;
        for (int x = 0; x < board.m_width; ++x) {
            if (gameControl.gameMatch->CheckSame({x, row}, colour, PieceKind::Plain))
                cells.push_back({x, row});
        }
    }

    const int count = static_cast<int>(cells.size());
    for (int k = 1; k <= count; ++k) {
        const Cell target = cells[k - 1];
        // Written when the beams are launched, not when they arrive. MatchFly reads the same
        // array, so a flyer that starts from one of these cells carries grass.
        if (hasGrass)
            board.GrassBg_Arr[target] = true;
        // A beam acts only on the piece that it was sent to, if that is still there.
        const Ref<BaseBox> aimed = board.Box_Arr[target];
        const Ref<Node> beam = PlaceEffect(kBeam, cell);
        // The beam's pass is due from now, so that nothing settles before it.
        ++gameControl.m_clearsDue;
        const double start = k * kBeamStep + 0.1;
        gameControl.After(start, [] { PlaySound("color_line"); });
        Tween flight = Sequence(
            Wait(start), beam ? MoveTo(beam, gameControl.GetPoint(target), kBeamFlight) : Wait(kBeamFlight));
        gameControl.Play(std::move(flight).Then([this, target, aimed, beam, made, k, count] {
            if (aimed && board.Box_Arr[target] == aimed) {
                gameControl.gameAction->BuildAction(target);
                // A bubble that the piece carries stays on its special.
                if (!board.Cage_Arr[target] && aimed->iceLv <= 0 && aimed->rubberLv <= 0) {
                    gameControl.gameAction->CollectBear(target);
                    SpecialType special = made;
                    // Row_Clear stands for either line here; the direction is drawn anew for each
                    // piece.
                    if (made == SpecialType::Row_Clear)
                        special =
                            App().rulesRandom.Below(2) == 0 ? SpecialType::Row_Clear : SpecialType::Col_Clear;
                    aimed->SetSpecial(special);
                    // Set directly and not through Aim, so this flag has no entry in m_aimed.
                    aimed->m_aim = true;
                    Utils::popScale(aimed);
                }
            }
            gameControl.After(0.5, [this, target, beam, made, k, count] {
                if (beam)
                    beam->Destroy();
                // Each later beam waits 0.06 seconds longer here, on top of its later start, so
                // the pieces go off 0.12 seconds apart.
                gameControl.After(k * kBeamStep + 0.2, [this, target, made, k, count] {
                    // Given back before DoClear, so that this pass does not wait for itself. Each
                    // beam raised the count once and lowers it once, even if its piece is gone.
                    --gameControl.m_clearsDue;
                    board.Status_Arr[target] = CellState::PrepareToClear;
                    if (k < count) {
                        gameControl.DoClear(false);
                        return;
                    }
                    // A colour clear of a fired colour special may still hold the refill.
                    if (made != SpecialType::Fly_Clear)
                        gameControl.doingColor = m_colorClears > 0;
                    gameControl.DoClear(true);
                });
            });
        }));
    }

    // The last beam lands at count * 0.06 + 0.5 seconds, so the colour animation closes 0.1
    // seconds after it. With no beams it closes after 0.6.
    gameControl.After(count * kBeamStep + 0.6, [this, animation, cell] {
        if (animation) {
            if (const Ref<ClipPlayer> player = animation->Get<ClipPlayer>())
                player->PlayClip("over", false);
            animation->DestroyAfter(0.6);
        }
        gameControl.gameAction->ColorEnd(cell);
    });
    // MatchSuper stores this in m_superTime. Without beams nothing else would start a pass, so the
    // caller gets a real wait of 1 second.
    return count == 0 ? 1.0F : -1.0F;
}

}  // namespace hearthside
