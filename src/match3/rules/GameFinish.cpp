// The end of a turn and of a level: the win with its bonus of specials, the revives and the loss.

#include "match3/rules/GameFinish.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "match3/GameControl.h"
#include "match3/screens/AddStep.h"
#include "match3/screens/ReserveTarget.h"
#include "match3/screens/ReviveLayer.h"
#include "match3/screens/WinLayer.h"
#include "match3/views/BaseBox.h"
#include "match3/views/MapGround.h"
#include "popups/shop/GoldReserve.h"
#include "popups/shop/RevivePack.h"
#include "services/ads/Interstitials.h"
#include "services/analytics/TalloSdk.h"

namespace hearthside {
namespace {

/// While a goal token is still flying, the win is looked at again this often.
constexpr double kRecheck = 0.5;
/// Between two bonus placements, and after the last before the bonus fires.
constexpr double kPlacementGap = 0.2;
constexpr double kAfterPlacements = 0.6;
/// The reserve gain shows from this level on, while the reserve is not full.
constexpr int kReserveFromLevel = 20;
// HideBoard slides m_targetBg and m_toolBg to these x positions, in opposite directions.
constexpr float kPanelAwayX = -233;
constexpr float kToolsAwayX = 200;
constexpr int kDiamondReviveMoves = 5;
constexpr int kVideoReviveMoves = 3;
// Also the last index of kReviveSpecials, whose rows run from 0 to 4. Raising it needs another row
// there, or the lookup with at() throws.
constexpr int kMostCountedRevives = 4;

/// The free specials of a diamond revive, by the diamond revives before it, with their delays.
struct FreeSpecial {
    SpecialType type;
    double delay;
};
// The row is the count before the current revive: the first revive reads row 0 and gets nothing,
// the second gets one Col_Clear, and the fifth and later ones keep to row 4.
const std::array<std::vector<FreeSpecial>, 5> kReviveSpecials{{
    {},
    {{SpecialType::Col_Clear, 1.3}},
    {{SpecialType::Col_Clear, 1.3}, {SpecialType::Fly_Clear, 1.5}},
    {{SpecialType::Color_Clear, 1.3}, {SpecialType::Fly_Clear, 1.5}},
    {{SpecialType::Color_Clear, 1.3}, {SpecialType::Col_Clear, 1.5}, {SpecialType::Fly_Clear, 1.7}},
}};

// Result screens and banners hang beside the board, not under it, so the fade of the board's node
// in HideBoard leaves them visible.
NodeRef ParentOf(const Component& component) {
    return component.GetNode().Parent();
}

}  // namespace

// A level without goals counts as won. Otherwise one count above zero among the goals in use is
// enough to say no.
bool GameFinish::CheckWin() const {
    if (board.m_targetNum <= 0)
        return true;
    for (int i = 0; i < board.m_targetNum && i < MapData::kMaxTargets; ++i) {
        if (board.m_targetCounts[static_cast<std::size_t>(i)] > 0)
            return false;
    }
    return true;
}

// Reads the second set of counts, which can lag behind the first: with a goal at 0 in
// m_targetCounts and 1 in m_targetCounts2, CheckWin is true and this is false.
bool GameFinish::CheckWin2() const {
    if (board.m_targetNum <= 0)
        return true;
    for (int i = 0; i < board.m_targetNum && i < MapData::kMaxTargets; ++i) {
        if (board.m_targetCounts2[static_cast<std::size_t>(i)] > 0)
            return false;
    }
    return true;
}

bool GameFinish::HasSpecial() const {
    return GetSpecialNum() > 0;
}

int GameFinish::GetSpecialNum() const {
    int count = 0;
    for (const Cell cell : board.Cells()) {
        if (const Ref<BaseBox>& box = board.Box_Arr[cell]; box && box->m_specialType != SpecialType::No_Clear)
            ++count;
    }
    return count;
}

// A true result stops FillDownEnd before it opens input, so it also covers the cases that only
// wait. The same method runs again during the bonus, where a negative move count selects the
// harvest.
bool GameFinish::CheckGame() {
    GameControl& control = gameControl;
    const bool won = CheckWin();
    if (!won) {
        if (board.m_moveNum > 0)
            return false;
        // Flyers in the air or a full energy put off the revive offer; the turn is still held, and
        // a later call decides.
        if (control.m_flyCount <= 0 && !control.m_energyFull2) {
            Log("You Lose!");
            ShowReviveLayer();
        }
        return true;
    }
    if (control.m_flyCount > 0 || control.m_energyFull2)
        return true;
    // The move count drops below zero once the bonus is placed. With a plain piece for each of 3
    // moves, HarvestTime counts 2, 1, 0 and then -1. From there each settled board fires one more
    // special, and the first board without any closes the bonus.
    if (board.m_moveNum < 0) {
        if (HasSpecial())
            DoHarvest();
        else if (!isShow)
            OnSkipPanelClick();
        return true;
    }
    // Once isComplete is set, boards that settle during the placements end up here, so
    // LevelComplete starts only once.
    if (isComplete || !CheckWin2()) {
        control.After(kRecheck, [this] { CheckGame(); });
        return true;
    }
    // isWin must be set before the bonus causes refills, as AddNewBox reads it to keep new pieces
    // plain.
    isComplete = true;
    isWin = true;
    TalloSdk::Instance().SetLevelEndEvent("success");
    LevelComplete();
    return true;
}

// ---- The win ----

void GameFinish::LevelComplete() {
    GameControl& control = gameControl;
    PlaySound("ui_win");
    const Ref<Node> banner = Instantiate("m3game/combo/LevelComplete", ParentOf(control));
    // Without the banner the bonus starts at once, so the win does not depend on it.
    if (!banner) {
        HarvestTime();
        ShowSkip();
        return;
    }
    const float f = control.m_winScale;
    banner->SetLocalPosition({0, 500});
    // The two scales multiply: with f at 0.8 the banner is 1 by 0.8, and its letters come out at
    // 0.8 by 0.8, keeping their proportions.
    banner->scale = {1, f};
    if (const Ref<Node> letters = banner->Find("zi"))
        letters->scale = {f, 1};
    banner->SetActive(false);
    // The waits and moves add up to 3.1 seconds, after which the bonus begins.
    control.Play(Sequence(Wait(1), Call([banner] { banner->SetActive(true); }), MoveYTo(banner, -20, 0.2),
                          MoveYTo(banner, 0, 0.1), Wait(1.3), MoveYTo(banner, 10, 0.2),
                          MoveYTo(banner, -500, 0.3))
                     .Then([this, banner] {
                         banner->Destroy();
                         Interstitials::AfterWin();
                         HarvestTime();
                         ShowSkip();
                     }));
}

void GameFinish::HarvestTime() {
    GameControl& control = gameControl;
    control.ChangeCoinTarget();
    // Taken once, because the timers below lower m_moveNum while they run.
    const int moves = board.m_moveNum;
    std::vector<Cell> plain;
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Ref<BaseBox>& box = board.Box_Arr[{x, y}];
            // Only plain colour pieces without a special can be turned into one, so specials
            // already on the board are kept for the harvest.
            if (box && box->m_specialType == SpecialType::No_Clear && box->m_kind == PieceKind::Plain &&
                static_cast<int>(box->m_type) <= static_cast<int>(PieceType::Colour6))
                plain.push_back({x, y});
        }
    }
    static constexpr std::array kCodes{CellState::CreateRowClear, CellState::CreateColClear,
                                       CellState::CreateAreaClear};
    // Cells and codes are all drawn now and placed later, one every 0.2 seconds. Erasing the
    // picked cell keeps two placements from sharing it, and the loop ends early when no plain
    // piece is left.
    for (int i = 0; i < moves && !plain.empty(); ++i) {
        const auto picked = plain.begin() + App().rulesRandom.Below(static_cast<int>(plain.size()));
        const Cell cell = *picked;
        plain.erase(picked);
        const CellState code = kCodes.at(static_cast<std::size_t>(App().rulesRandom.Below(3)));
        control.After(i * kPlacementGap, [this, cell, code] {
            // After a skip the move is not spent, so it stays in m_moveNum and ShowWinLayer pays
            // coins for it.
            if (isSkip)
                return;
            gameControl.gameMatch->MakeCombine(cell, code);
            --board.m_moveNum;
            gameControl.SetMove();
        });
    }
    // With 3 moves the placements come at 0, 0.2 and 0.4 seconds and this at 1.2. Its extra
    // decrement takes the count from 0 to -1, which is what CheckGame looks for. With no moves
    // left it runs after 0.6 seconds.
    control.After(moves * kPlacementGap + kAfterPlacements, [this] {
        --board.m_moveNum;
        if (HasSpecial())
            DoHarvest();
        else if (!isShow)
            OnSkipPanelClick();
    });
}

// Fires a single special per call, searching from the top row down and from left to right. The
// clear and its refill lead back to CheckGame, which calls this again while specials remain.
void GameFinish::DoHarvest() {
    for (int y = board.m_height - 1; y >= 0; --y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Ref<BaseBox>& box = board.Box_Arr[{x, y}];
            if (box && box->m_specialType != SpecialType::No_Clear) {
                // The mark has to be in the grid before DoClear is called.
                board.Status_Arr[{x, y}] = CellState::PrepareToClear;
                gameControl.DoClear(true);
                return;
            }
        }
    }
}

void GameFinish::ShowSkip() {
    GameControl& control = gameControl;
    control.FindTurnEndNodes();
    if (control.m_skipPanel) {
        control.m_skipPanel->SetActive(true);
        control.m_skipPanel->BringToFront();
        if (const Ref<Button> button = control.m_skipPanel->Get<Button>())
            button->clicked.Connect(&control, [this] { OnSkipPanelClick(); });
    }
    skipNode = Instantiate("m3game/effect/effects/text", ParentOf(control));
    if (skipNode) {
        const float f = control.m_winScale;
        skipNode->SetLocalPosition({0, -330 * f});
        skipNode->SetScale(f);
    }
}

// Reached by a tap on the skip panel and by the natural end of the bonus. Whichever comes first
// sets isShow, and the other then does nothing, so the win screen is not opened twice.
void GameFinish::OnSkipPanelClick() {
    if (isShow)
        return;
    isSkip = true;
    isShow = true;
    if (const Ref<Node> prompt = skipNode)
        gameControl.Play(ScaleTo(prompt, Vec2{1, 0.2F}, 0.2).Then([prompt] { prompt->Destroy(); }));
    HideBoard(0.3);
    if (gameControl.m_skipPanel)
        gameControl.m_skipPanel->SetActive(false);
    // HideBoard waits 0.3 seconds and its slides take 0.5, so the panels are away by 0.8, before
    // the next screen comes at 1.0.
    gameControl.After(0.7 + 0.3, [this] { ShowReserveTarget(); });
}

void GameFinish::HideBoard(double delay) {
    GameControl& control = gameControl;
    std::vector<NodeRef> layers{control.GetNode(), control.objLayer};
    if (control.mapGround)
        layers.emplace_back(control.mapGround->GetNode());
    if (control.m_grassLayer)
        layers.emplace_back(control.m_grassLayer->GetNode());
    for (const NodeRef& layer : layers) {
        if (layer)
            control.Play(FadeGroupTo(layer, 0, 0.3).Delayed(delay));
    }
    // Switched off at once, whatever the delay given for the fades and slides.
    if (control.m_actionRoot)
        control.m_actionRoot->SetActive(false);
    // The buttons that belong to play go with the board, so that none shows through the shade of the
    // screen that follows.
    control.FindTurnEndNodes();
    for (const Ref<Node>& button : {control.settingObj, control.m_videoTool}) {
        if (button)
            button->SetActive(false);
    }
    if (control.m_targetBg)
        control.Play(SlideXTo(control.m_targetBg, kPanelAwayX, 0.5).Delayed(delay));
    if (control.m_toolBg)
        control.Play(SlideXTo(control.m_toolBg, kToolsAwayX, 0.5).Delayed(delay));
}

void GameFinish::ShowReserveTarget() {
    if (Globals().curLevel < kReserveFromLevel ||
        Prefs().GetInt(GoldReserve::kPreference) >= GoldReserve::kCapacity) {
        ShowWinLayer();
        return;
    }
    // The win screen follows either when the reserve popup reports back or directly when the popup
    // cannot be made.
    if (const Ref<ReserveTarget> reserve =
            Instantiate<ReserveTarget>("GoldReserve/ReserveTarget", ParentOf(gameControl)))
        reserve->action = gameControl.WhileAlive([this] { ShowWinLayer(); });
    else
        ShowWinLayer();
}

void GameFinish::ShowWinLayer() {
    GameControl& control = gameControl;
    App().timeScale = 1;
    PlaySound("ui_win_show");
    // A bonus that ran to its end leaves -1 here, which would otherwise take two coins away in the
    // next line.
    board.m_moveNum = std::max(board.m_moveNum, 0);
    // Unspent moves and specials still on the board are worth two coins each: 4 moves and 3
    // specials add 14.
    control.m_coinNum += (board.m_moveNum + GetSpecialNum()) * 2;
    const float f = control.m_winScale;
    if (const Ref<Node> goodJob = Instantiate("Prefabs/GoodJob", ParentOf(control))) {
        goodJob->name = "GoodJob";
        goodJob->scale *= 9 * f;
        if (const Ref<Node> first = goodJob->Child(0))
            first->scale *= 9 * f;
        goodJob->SetLocalPosition({0, Globals().curLevel <= 3 ? 7.0F : 57.0F});
    }
    const Ref<WinLayer> win = Instantiate<WinLayer>("Prefabs/WinLayer", ParentOf(control));
    if (!win)
        return;
    win->SetCoinNum(control.m_coinNum);
    if (control.m_bearNum > 0) {
        SaveManager::Instance().AddFestivalCoin(control.m_bearNum, Progress().festivalIndex);
        win->SetBearNum(control.m_bearNum);
    }
}

// ---- The loss and the revives ----

void GameFinish::ShowReviveLayer() {
    // A board that settles while an offer or result is already showing must not open a second one.
    if (isShow)
        return;
    isShow = true;
    PlaySound("ui_noStep");
    gameControl.After(0.5, [this] {
        GameControl& control = gameControl;
        const Ref<ReviveLayer> revive = Instantiate<ReviveLayer>("Prefabs/FuhuoLayer", ParentOf(control));
        if (!revive)
            return;
        revive->Init(control.WhileAlive([this] { OnRevive(); }),
                     control.WhileAlive([this] { OnReviveVideo(); }),
                     control.WhileAlive([this] { OnShowLose(); }));
        revive->SetReviveNum(m_funhuoNum, m_videoNum);
        if (control.m_bearNum > 0)
            revive->SetBearNum(control.m_bearNum);
    });
}

void GameFinish::OnRevive() {
    GameControl& control = gameControl;
    PlaySound("m_step");
    // Lets the offer appear again when the new moves run out too.
    isShow = false;
    // The count changes at once, but the display follows only when the badge lands. Without a
    // badge, landed runs immediately.
    board.m_moveNum = kDiamondReviveMoves;
    const auto landed = [this] {
        gameControl.SetMove();
        ReopenBoard();
    };
    if (const Ref<AddStep> badge = Instantiate<AddStep>("Prefabs/Add5Step", ParentOf(control)))
        badge->FlyTo(control.m_moveText ? NodeRef(control.m_moveText) : NodeRef(control),
                     control.WhileAlive(landed));
    else
        landed();
    // Uses the count before this revive, so it must stay ahead of the increment. The count stops
    // at 4.
    ReviveSpecials(m_funhuoNum);
    if (m_funhuoNum < kMostCountedRevives)
        ++m_funhuoNum;
}

void GameFinish::ReviveSpecials(int revivesBefore) {
    GameControl& control = gameControl;
    std::vector<Ref<BaseBox>> pieces = control.gameTool->InitBoxList();
    const auto& specials =
        kReviveSpecials.at(static_cast<std::size_t>(std::min(revivesBefore, kMostCountedRevives)));
    // The delays all count from the revive itself, so the specials appear one after another, 0.2
    // seconds apart.
    for (const FreeSpecial& special : specials) {
        if (pieces.empty())
            break;
        const Ref<BaseBox> piece = control.gameTool->GetBoxByList(pieces);
        control.After(special.delay, [this, piece, type = special.type] {
            // Only a piece still on the board takes its special: one that a clear took meanwhile is gone.
            if (!piece || board.Box_Arr[piece->GetCell()] != piece)
                return;
            piece->SetSpecial(type);
            gameControl.gameAction->BringAction(piece->GetCell());
        });
    }
}

void GameFinish::OnReviveVideo() {
    GameControl& control = gameControl;
    PlaySound("m_step");
    isShow = false;
    ++m_videoNum;
    const auto landed = [this] {
        // Unlike the paid revive, the moves are granted only on landing. They must be set before
        // ReopenBoard, since HandleDeadBoard ignores a board without moves.
        board.m_moveNum = kVideoReviveMoves;
        gameControl.SetMove();
        ReopenBoard();
    };
    if (const Ref<AddStep> badge = Instantiate<AddStep>("Prefabs/Add5Step", ParentOf(control))) {
        badge->Init3Step();
        badge->FlyTo(control.m_moveText ? NodeRef(control.m_moveText) : NodeRef(control),
                     control.WhileAlive(landed));
    } else {
        landed();
    }
}

void GameFinish::ReopenBoard() {
    // The level ran out of moves on a board that may have none to make; it is shuffled as at the end
    // of a fall, and that turn's end opens input.
    if (HandleDeadBoard())
        return;
    gameControl.ControlTouch = true;
}

void GameFinish::OnShowLose() {
    GameControl& control = gameControl;
    // The first refusal offers the pack, and refusing the pack comes back here for the actual
    // loss. The flag is set before the pack is made, so the call for a missing pack goes straight
    // through to the loss. It is not reset by a revive, so the next refusal ends the level at
    // once.
    if (!showPack) {
        showPack = true;
        if (const Ref<RevivePack> pack = Instantiate<RevivePack>("PackSell/FuhuoPack", ParentOf(control)))
            pack->Init(control.WhileAlive([this] { OnRevive(); }),
                       control.WhileAlive([this] { OnShowLose(); }));
        else
            OnShowLose();
        return;
    }
    HideBoard(0);
    // The slides of HideBoard(0) last 0.5 seconds, so the lose screen comes after the panels have
    // gone.
    control.After(0.8, [this] { Instantiate("Prefabs/LoseLayer", ParentOf(gameControl)); });
    App().timeScale = 1;
    TalloSdk::Instance().SetLevelEndEvent("fail");
    TalloSdk::Instance().SetReviveEvent("try again");
}

void GameFinish::LoseOnDeadBoard() {
    Log("You Lose! No move is left to make.");
    board.m_moveNum = 0;
    gameControl.SetMove();
    // With both flags set, OnShowLose passes over the pack, and ShowReviveLayer makes no offer:
    // added moves would be of no use on a board where none can be made.
    isShow = true;
    showPack = true;
    OnShowLose();
}

}  // namespace hearthside
