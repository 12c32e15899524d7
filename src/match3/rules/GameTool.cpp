/*
 * Keeps the tool bar's counts in step with the wallet, and turns plain pieces into specials at the
 * level's start or after a video. Construction reads the wallet and the bar's widgets; UseTool and
 * BuyCallBack then keep the counts up to date. Gifts are drawn from a list of free pieces and
 * placed by timed work on the controller, so a callback has to test its piece again when it runs.
 * InitBringBoost lays its timers on one running step count and ends by scheduling the hand-over of
 * input.
 */
#include "match3/rules/GameTool.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "match3/GameControl.h"
#include "match3/screens/AddStep.h"
#include "match3/screens/ToolSlots.h"
#include "match3/views/BaseBox.h"
#include "match3/views/VideoTool.h"
#include "services/analytics/TalloSdk.h"

namespace hearthside {
namespace {

/// Gifts are placed this far apart, counted in steps.
constexpr double kGiftStep = 0.2;
/// The steps that a win streak's badge takes before the boosters follow it.
constexpr int kStreakSteps = 15;
constexpr double kStreakTipTime = 2;
constexpr int kStreakMoves = 2;

// The wallet holds the boosters first and the in-level tools after them, so tool 0 is slot 3 and
// tool 3 is slot 6.
int SlotOfTool(int i) {
    return i + kBoosterCount;
}

}  // namespace

GameTool::GameTool(GameControl& control) : GameRule(control), gameLevel(Globals().curLevel) {
    InitTool();
}

void GameTool::InitTool() {
    const std::vector<Ref<Image>>& buttons = gameControl.toolBtns;
    for (int i = 0; i < kTools; ++i) {
        toolNums[i] = std::max(0, Wallet().toolNums[SlotOfTool(i)]);
        if (static_cast<std::size_t>(i) >= buttons.size() || !buttons[i])
            continue;
        Node& button = buttons[i]->GetNode();
        m_homePositions[i] = button.anchoredPosition;
        m_homeIndexes[i] = button.SiblingIndex();
        // The unnamed pointer argument only tells the lambda which widget type to fetch. A child
        // that isn't there gives null, which ShowCount tests for before it draws.
        const auto child = [&button]<typename T>(std::string_view name, T*) -> Ref<T> {
            const Ref<Node> node = button.Find(name);
            return node ? node->Get<T>() : nullptr;
        };
        toolIcon[i] = child("icon", static_cast<Image*>(nullptr));
        toolAdd[i] = child("numBg", static_cast<Image*>(nullptr));
        toolText[i] = child("Text", static_cast<Text*>(nullptr));
        if (gameLevel < kToolUnlock[i]) {
            if (gameControl.toolBgSp.size() > 1)
                buttons[i]->sprite = gameControl.toolBgSp[1];
            SetActive(toolIcon[i], false);
            SetActive(toolText[i], false);
            SetActive(toolAdd[i], false);
            continue;
        }
        ShowCount(i);
    }
    // The energy meter is locked up to level 7: a padlock stands in its place.
    constexpr int kLastLevelWithoutMeter = 7;
    if (gameLevel <= kLastLevelWithoutMeter && gameControl.m_targetBg) {
        SetActive(gameControl.m_targetBg->Find("lock"), true);
        SetActive(gameControl.m_targetBg->Find("energy"), false);
    }
}

void GameTool::ShowCount(int i) {
    if (toolAdd[i] && toolText[i] && gameControl.addSp.size() > kCountBadge)
        ShowToolCount(toolNums[i], *toolAdd[i], *toolText[i], gameControl.addSp);
}

std::vector<Ref<BaseBox>> GameTool::InitBoxList() const {
    std::vector<Ref<BaseBox>> list;
    // The scan order matters: GetBoxByList picks by index, so another order would give another
    // piece for the same random number.
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            const Ref<BaseBox> piece = board.Box_Arr[cell];
            if (piece && piece->m_kind == PieceKind::Plain && IsColour(piece->m_type) &&
                piece->m_specialType == SpecialType::No_Clear && piece->iceLv <= 0 && piece->rubberLv <= 0 &&
                !board.Cage_Arr[cell] && !board.PaoPao_Arr[cell] &&
                board.Status_Arr[cell] == CellState::Available)
                list.push_back(piece);
        }
    }
    return list;
}

std::vector<Ref<BaseBox>> GameTool::InitNotBubbleBoxList() const {
    std::vector<Ref<BaseBox>> list = InitBoxList();
    std::erase_if(list, [](const Ref<BaseBox>& piece) { return piece->m_isBubble; });
    return list;
}

Ref<BaseBox> GameTool::GetBoxByList(std::vector<Ref<BaseBox>>& list) const {
    if (list.empty())
        return nullptr;
    const auto picked = list.begin() + App().rulesRandom.Below(static_cast<int>(list.size()));
    // Copied before the erase, which invalidates the iterator. The erase keeps later draws from
    // the same list off this piece.
    Ref<BaseBox> piece = *picked;
    list.erase(picked);
    return piece;
}

// ---- The level start ----

void GameTool::PlaceGift(const Ref<BaseBox>& piece, SpecialType type, double seconds) {
    if (!piece)
        return;
    gameControl.After(seconds, [this, piece, type] {
        // The piece may have gone, or been given a special meanwhile.
        if (!piece || piece->m_specialType != SpecialType::No_Clear)
            return;
        piece->SetSpecial(type);
        // The cell is read now, not when the gift was scheduled, so a piece that has moved
        // meanwhile gets its flash where it stands.
        gameControl.gameAction->BringAction(piece->GetCell());
    });
}

void GameTool::InitBringBoost() {
    GameControl& control = gameControl;
    // The gifts below all draw from this one list, so no two of them get the same piece.
    std::vector<Ref<BaseBox>> pieces = InitBoxList();
    int k = 0;

    const SingleData& single = Single();
    if (single.winStreakOpen && single.winCount > 0) {
        PlaySound("ui_streak_reward");
        const Ref<Node> sparks = Instantiate("lizi/sockets", control.m_actionRoot);
        const Ref<Node> tip = Instantiate("Prefabs/LianshengTip", control.m_actionRoot);
        control.After(kStreakTipTime, [this, sparks, tip] {
            // Runs when the tip has shrunk away, 2.2 s after the start, or at 2 s if there is no
            // tip, so the extra moves come either way.
            const auto done = [this, sparks, tip] {
                if (sparks)
                    sparks->Destroy();
                if (tip)
                    tip->Destroy();
                Add2Step();
            };
            if (tip)
                gameControl.Play(ScaleTo(tip, 0, 0.2).Then(done));
            else
                done();
        });
        // Fifteen steps of 0.2 s hold the boosters back for 3 s. A streak of 2 adds a gift at 2.4
        // s and one more step; 3 or more adds another gift at 2.6 s and makes it two steps.
        k = kStreakSteps;
        if (single.winCount > 1) {
            PlaceGift(GetBoxByList(pieces), SpecialType::Fly_Clear, 2.4);
            k = kStreakSteps + 1;
        }
        if (single.winCount > 2) {
            PlaceGift(GetBoxByList(pieces), SpecialType::Col_Clear, 2.6);
            k = kStreakSteps + 2;
        }
    }

    // Each chosen booster is charged above the level that introduces it; one that can't be paid for is
    // not placed.
    const auto booster = [&](int slot, std::initializer_list<SpecialType> specials) {
        if (!Globals().bringBoosts[slot])
            return;
        // The choice is spent here even if the booster turns out not to be payable, so it doesn't
        // carry over to the next start.
        Globals().bringBoosts[slot] = false;
        if (gameLevel > kBoosterUnlock[slot]) {
            if (Wallet().toolNums[slot] <= 0)
                return;
            --Wallet().toolNums[slot];
        }
        // With no streak and all three boosters placed, k runs 0, 2, 4 and the specials come at
        // 0.1 and 0.3 s, 0.5 and 0.7 s, then 0.9 s. k ends at 5, which puts a free colour clear at
        // 1.1 s and the hand-over of input at 1.3 s.
        double at = k * kGiftStep + 0.1;
        for (const SpecialType special : specials) {
            PlaceGift(GetBoxByList(pieces), special, at);
            at += 0.2;
        }
        TalloSdk::Instance().UseInnerToolsEvent("use_outertools", TalloSdk::ToolName(slot));
        k += static_cast<int>(specials.size());
    };
    booster(0, {SpecialType::Area_Clear, SpecialType::Area_Clear});
    booster(1, {SpecialType::Col_Clear, SpecialType::Row_Clear});
    booster(2, {SpecialType::Color_Clear});

    if (Globals().freeBoosts) {
        // This gift doesn't advance k; the hand-over's longer offset, 0.3 s against 0.1 s, still
        // puts it after the gift.
        Globals().freeBoosts = false;
        PlaceGift(GetBoxByList(pieces), SpecialType::Color_Clear, k * kGiftStep + 0.1);
    }

    // The level start's hand-over: on a board that is still settling, the end of its turn opens input.
    control.After(k * kGiftStep + 0.3, [this] { gameControl.OpenInputAtRest(); });
}

void GameTool::Add2Step() {
    GameControl& control = gameControl;
    PlaySound("m_step");
    // The move count rises only when the badge's flight is over, or at once when the prefab gives
    // no badge.
    const auto landed = [this] {
        board.m_moveNum += kStreakMoves;
        gameControl.SetMove();
    };
    const Ref<AddStep> badge = Instantiate<AddStep>("Prefabs/Add5Step", control.GetNode().Parent());
    if (!badge) {
        landed();
        return;
    }
    badge->Init2Step();
    badge->FlyTo(control.m_moveText ? NodeRef(control.m_moveText) : NodeRef(control),
                 control.WhileAlive(landed));
}

// ---- The tools ----

void GameTool::UseTool(int i) {
    if (gameControl.GuideSwitch)
        return;
    const int slot = SlotOfTool(i);
    // The wallet and toolNums hold the count separately, so both go down by one, and neither below
    // 0.
    Wallet().toolNums[slot] = std::max(0, Wallet().toolNums[slot] - 1);
    TalloSdk::Instance().UseInnerToolsEvent("use_intertools", TalloSdk::ToolName(slot));
    toolNums[i] = std::max(0, toolNums[i] - 1);
    ShowCount(i);
}

void GameTool::BuyCallBack() {
    for (int i = 0; i < kTools; ++i) {
        toolNums[i] = std::max(0, Wallet().toolNums[SlotOfTool(i)]);
        // A locked tool takes its new count but isn't redrawn, since its badge and text are
        // hidden.
        if (gameLevel >= kToolUnlock[i])
            ShowCount(i);
    }
}

void GameTool::ReturnToolButton(int i) {
    const std::vector<Ref<Image>>& buttons = gameControl.toolBtns;
    if (static_cast<std::size_t>(i) >= buttons.size() || !buttons[i] || !gameControl.m_toolBg)
        return;
    Node& button = buttons[i]->GetNode();
    if (&button.Parent() == gameControl.m_toolBg.Get())
        return;
    button.SetParent(*gameControl.m_toolBg);
    // The index and position were recorded under the bar at construction and are relative to it,
    // so they go back only after the button has its old parent again.
    button.SetSiblingIndex(m_homeIndexes[i]);
    button.anchoredPosition = m_homePositions[i];
    button.SetScale(1);
    button.SetActive(true);
}

// ---- The video special ----

void GameTool::OfferVideoSpecial() {
    if (const Ref<VideoTool> video =
            gameControl.m_videoTool ? gameControl.m_videoTool->Get<VideoTool>() : nullptr) {
        video->GetNode().SetActive(true);
        video->SetCallback(gameControl.WhileAlive([this] { VideoGetColor(); }));
    }
}

void GameTool::VideoGetColor() {
    std::vector<Ref<BaseBox>> pieces = InitBoxList();
    const Ref<BaseBox> piece = GetBoxByList(pieces);
    if (!piece)
        return;
    const NodeRef node = piece->GetNode();
    // The piece swells for 0.2 s before it changes. It may be gone by the end of that, so it is
    // tested again.
    gameControl.Play(ScaleTo(node, 1.3F, 0.2).Then([this, piece] {
        if (!piece)
            return;
        piece->SetSpecial(SpecialType::Fly_Clear);
        gameControl.Play(ScaleTo(piece->GetNode(), 1, 0.3));
        gameControl.gameAction->BringAction(piece->GetCell());
    }));
}

}  // namespace hearthside
