/*
 * Brings a level from the opened scene to the first free move, and keeps the goal counts and the
 * colour bag on the shared board data. StartLevel scales the layers, makes the rules, builds the
 * map and then starts the timer. InitTarget fills the goal panel and leads through ShowTarget to
 * TargetCallBack, which looks again and again until the board rests, then hands over to the
 * tutorial or the boosters. Input is closed at the start through ControlTouch and m_isInputHeld.
 * The counting methods scan the board so that VerifyTarget can compare it with the goals.
 */
#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/overlays/Loading.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/Utils.h"
#include "match3/GameControl.h"
#include "match3/model/ColourBag.h"
#include "match3/views/BaseBox.h"
#include "match3/views/Floor.h"
#include "match3/views/MapGround.h"
#include "match3/views/Obstacle.h"
#include "match3/views/TargetLayer.h"
#include "popups/season/Medal.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/VendorAnalyticsSdk.h"
#include "services/cloud/RemoteConfigData.h"

namespace hearthside {
namespace {

/// Wider screens than this scale the board down.
constexpr float kWidestPlainAspect = 1.7791667F;
constexpr float kPlainScale = 0.95F;
/// The most cells a side of the board has at its plain size; the editor makes larger ones, which are shrunk.
constexpr int kLargestPlainSide = 9;
constexpr int kBackgrounds = 5;
/// How often the level start looks again whether the start board's shuffle is over.
constexpr double kShuffleCheck = 0.1;

constexpr int kCode(Goal goal) {
    return static_cast<int>(goal);
}

}  // namespace

// The strings are the names the schema knows, and they need not equal the members: "OnEditerScene"
// leads to OnEditorScene. Renaming a member in code therefore leaves its string alone.
void GameControl::DescribeLevelStart(Schema& schema) {
    schema.Field("objLayer", &GameControl::objLayer);
    schema.Field("m_actionRoot", &GameControl::m_actionRoot);
    schema.Field("m_boardLayer", &GameControl::m_boardLayer);
    schema.Field("mapGround", &GameControl::mapGround);
    schema.Field("m_grassLayer", &GameControl::m_grassLayer);
    schema.Field("m_targetBg", &GameControl::m_targetBg);
    schema.Field("m_toolBg", &GameControl::m_toolBg);
    schema.Field("m_targetBox", &GameControl::m_targetBox);
    schema.Field("m_targeText", &GameControl::m_targeText);
    schema.Field("m_moveText", &GameControl::m_moveText);
    schema.Field("m_lvText", &GameControl::m_lvText);
    schema.Field("m_bearText", &GameControl::m_bearText);
    schema.Field("m_timeFlyObj", &GameControl::m_timeFlyObj);
    schema.Field("m_energyImage", &GameControl::m_energyImage);
    schema.Field("twoFlySp", &GameControl::twoFlySp);
    schema.Field("m_baseBox", &GameControl::m_baseBox);
    schema.Field("m_obstacle", &GameControl::m_obstacle);
    schema.Field("m_big_obs", &GameControl::m_big_obs);
    schema.Field("m_floor", &GameControl::m_floor);
    schema.Field("m_cage", &GameControl::m_cage);
    schema.Field("m_paopao", &GameControl::m_paopao);
    schema.Field("geziObj", &GameControl::geziObj);
    schema.Handler("OnEditerScene", &GameControl::OnEditorScene);
    schema.Handler("OnSettingClick", &GameControl::OnSettingClick);
}

// ---- The level start ----

void GameControl::StartLevel() {
    // A controller without the scene's layers, as the rules' own test boards make, only gets its rules.
    if (!mapGround) {
        MakeRules();
        return;
    }
    if (const Ref<Node> cover = Instantiate("Prefabs/Loading", Canvas()))
        cover->Get<Loading>()->Hide();
    InitAdapt();
    // Set before the rules and the map are made, because the level number is read from Globals, as
    // SetMove and SetEnergy do.
    Globals().curLevel = Wallet().gameLevel;
    MakeRules();
    ControlTouch = false;
    m_isInputHeld = true;
    // No fall is running yet, which IsAtRest requires, and a refill is noted as waiting, which
    // ResumeRefill would take up.
    fillDownEnd = true;
    fillWaiting = true;
    doingColor = false;
    // If the map cannot be made, the start ends here: no timer, no reward listener and no level
    // start event.
    if (!InitMap())
        return;
    gameAction->PrepareEffects();
    // Needs the board size from InitMap and the scale from InitAdapt, so it cannot move above
    // either.
    FitLargeBoard();
    Listen(EventType::ON_GET_REWARD, this, &GameControl::OnGetReward);
    Every(1, 1, [this] { OnTimer(); });
    VendorAnalyticsSdk::StartLevel(Globals().curLevel);
    ShowPassJp();
    SetButtonChainUi();
    InitBearUi();
    const float rate = RemoteConfigData::Instance().game_rate;
    // Both limits are excluded: 0.5 and 5 are ignored like anything outside them, and the time
    // scale stays as it was.
    if (rate > 0.5F && rate < 5) {
        Log("[RemoteConfig] game_rate {}", rate);
        App().timeScale = rate;
    }
    TalloSdk::Instance().SetLevelStartEvent();
}

// Sets m_winScale, which FitLargeBoard multiplies later. On a plain screen only the number is set
// and the nodes keep their scene scale; on a wide one the layers and both panels shrink. A wide
// factor of 0.8 would give 0.95 * 0.8 = 0.76.
void GameControl::InitAdapt() {
    m_winScale = kPlainScale;
    if (Utils::Aspect() > kWidestPlainAspect) {
        const float f = kPlainScale * Utils::WideFactor();
        for (const NodeRef& node :
             {NodeRef(GetNode()), NodeRef(mapGround), NodeRef(objLayer), NodeRef(m_actionRoot),
              NodeRef(m_grassLayer), NodeRef(m_targetBg), NodeRef(m_toolBg), NodeRef(m_boardLayer)})
            node->SetScale(f);
        m_winScale = f;
    }
    for (const NodeRef& node :
         {NodeRef(GetNode()), NodeRef(mapGround), NodeRef(objLayer), NodeRef(m_grassLayer)}) {
        // Made invisible first, so that the fade has something to fade in from.
        node->alpha = 0;
        Play(FadeGroupTo(node, 1, 0.5));
    }
    // Both panels set off after 0.3 s and arrive at 0.8 s, when the fades of 0.5 s are over.
    Play(SlideXTo(m_toolBg, -25, 0.5).Delayed(0.3));
    Play(SlideXTo(m_targetBg, 18, 0.5).Delayed(0.3));
    if (const Ref<Image> background = Canvas().Get<Image>("bg"))
        background->SetSprite(fmt::format("m3game/bg/{}", App().looksRandom.Int(1, kBackgrounds)));
}

// The longer side decides: 9 by 12 gives 0.95 * 9 / 12 = 0.7125 on a plain screen. The goal and
// tool panels are not in the list and keep their size.
void GameControl::FitLargeBoard() {
    const int side = std::max(board.m_width, board.m_height);
    if (side <= kLargestPlainSide)
        return;
    m_winScale *= static_cast<float>(kLargestPlainSide) / static_cast<float>(side);
    for (const NodeRef& node : {NodeRef(GetNode()), NodeRef(mapGround), NodeRef(objLayer),
                                NodeRef(m_actionRoot), NodeRef(m_grassLayer), NodeRef(m_boardLayer)})
        node->SetScale(m_winScale);
}

// ---- The goal panel and the goal intro ----

void GameControl::InitTarget(const std::vector<Target>& targets) {
    m_targetLayer = Instantiate<TargetLayer>("Prefabs/TargetLayer", GetNode().Parent());
    board.m_targetNum = static_cast<int>(targets.size());
    // Cleared first, so that slots without a goal in this level hold nothing from before.
    board.m_collectTargets = {};
    board.m_targetCounts = {};
    board.m_targetCounts2 = {};
    for (std::size_t i = 0; i < targets.size() && i < board.m_collectTargets.size(); ++i) {
        const Target& target = targets[i];
        board.m_collectTargets[i] = target;
        board.m_targetCounts[i] = target.num;
        board.m_targetCounts2[i] = target.num;
        const std::string icon = fmt::format("m3game/target/{}", kCode(target.type));
        m_targetBox.at(i)->SetSprite(icon);
        m_targeText.at(i)->SetNumber(target.num);
        if (m_targetLayer) {
            m_targetLayer->targetBoxs.at(i)->SetSprite(icon);
            m_targetLayer->targetText.at(i)->SetNumber(target.num);
        }
        // This goal has a counter of its own on the board besides the shared target counts.
        if (target.type == Goal::Duck)
            board.m_remainNutNums = target.num;
    }
    // A single goal moves to the middle of its panel and the unused second slot is hidden, on the
    // side panel and in the intro alike.
    if (targets.size() == 1) {
        Node& only = m_targetBox[0]->GetNode();
        only.SetLocalPosition({only.LocalPosition().x, 50});
        SetActive(m_targetBox[1], false);
        if (m_targetLayer) {
            m_targetLayer->targetBoxs[0]->GetNode().anchoredPosition = {150, -127};
            SetActive(m_targetLayer->targetBoxs[1], false);
        }
    }
    // Stays hidden until ShowTarget switches it on.
    if (m_targetLayer)
        SetActive(m_targetLayer, false);
    After(1, [this] { ShowTarget(); });
    if (Single().buyGoldPass && m_timeFlyObj)
        m_timeFlyObj->SetSpriteAtOwnSize(twoFlySp);
    // One oil goal is enough to turn the grass layer into the oil layer. The ground picture is set
    // before the redraw, which takes its tiles from OilBg_Arr.
    if (std::ranges::any_of(targets, [](const Target& target) { return target.type == Goal::Oil; })) {
        m_grassLayer->m_ground = "m3game/map/oil";
        m_grassLayer->RedrawTiles(board.m_width, board.m_height, board.OilBg_Arr);
    }
}

// The intro plays only for the value 1 and with a layer present. Both ways end in TargetCallBack,
// so the level start goes on even when nothing is shown.
void GameControl::ShowTarget() {
    const int show = RemoteConfigData::Instance().target_anim_show;
    Log("[RemoteConfig] target_anim_show {}", show);
    if (show != 1 || !m_targetLayer) {
        TargetCallBack();
        return;
    }
    SetActive(m_targetLayer, true);
    m_targetLayer->ShowAndHide([this] { TargetCallBack(); });
}

void GameControl::TargetCallBack() {
    // The build has given the board a move unless it had no plain piece to shuffle; such a board goes the
    // way of a dead board once its goals have been shown, and the tutorial and the boosters wait for it.
    if (!m_isStartChecked) {
        m_isStartChecked = true;
        if (!gameFinish->CheckCanMatch(false))
            gameFinish->NoMoreMatches();
    }
    // Each look that finds the board busy queues another one 0.1 s later. Input remains closed
    // meanwhile, and the check above is not repeated.
    if (!IsAtRest()) {
        After(kShuffleCheck, [this] { TargetCallBack(); });
        return;
    }
    // With no tutorial the boosters come next. m_isInputHeld stays true on this path;
    // OpenInputAtRest is there to lift it.
    if (!gameGuide->ShowGuide()) {
        gameTool->InitBringBoost();
        return;
    }
    // The tutorial takes input over from here.
    m_isInputHeld = false;
    constexpr int kLevelThatOpensItsOwnInput = 8;
    if (Globals().curLevel != kLevelThatOpensItsOwnInput)
        ControlTouch = true;
}

// At rest means that no fall, refill, exchange or flying piece is under way and no piece on the
// board is moving. Empty cells do not count against it.
bool GameControl::IsAtRest() const {
    if (!fillDownEnd || IsRefillHeld() || gameFinish->m_isExchange || m_flyCount > 0 || m_energyFull2)
        return false;
    return std::ranges::none_of(board.Cells(), [this](Cell cell) {
        const Ref<BaseBox>& box = board.Box_Arr[cell];
        return box && box->m_moving;
    });
}

// Lifts the hold even while the board is busy, but leaves ControlTouch untouched in that case, so
// no move can start in the middle of a fall.
void GameControl::OpenInputAtRest() {
    m_isInputHeld = false;
    if (IsAtRest())
        ControlTouch = true;
}

void GameControl::ShowPassJp() {
    if (!Globals().OpenPassSwitch)
        return;
    const Ref<Node> medal = m_targetBg->Find("jp");
    if (!medal)
        return;
    medal->SetActive(true);
    // Capped at 2: five plays show the same medal as two.
    if (const Ref<Medal> view = medal->Get<Medal>())
        view->SetMedal(std::min(Single().passPlayCount, 2));
    // The callback comes after 4.8 s, when the medal may be gone already, so it is tested again.
    Play(Sequence(Wait(4), MoveXTo(medal, -200, 0.8)).Then([medal] {
        if (medal)
            medal->Destroy();
    }));
}

// Joins each pair from its left or lower piece, so no link is made twice. Arrows are numbered 0
// right, 1 up, 2 left, 3 down, and the neighbour gets the one that points back.
void GameControl::SetButtonChainUi() {
    // Null for a cell off the board, an empty one or another kind of obstacle, so the loop needs
    // no border test. It also guarantees that m_type really holds a ChainLink where it is cast
    // below.
    const auto chainAt = [this](Cell cell) -> Ref<Obstacle> {
        const Ref<Obstacle> obstacle = board.Contains(cell) ? board.Obstacle_Arr[cell] : nullptr;
        return obstacle && obstacle->Kind() == ObstacleKind::ButtonChain ? obstacle : nullptr;
    };
    for (const Cell cell : board.Cells()) {
        const Ref<Obstacle> chain = chainAt(cell);
        if (!chain)
            continue;
        const auto link = static_cast<ChainLink>(chain->m_type);
        if (link == ChainLink::Right || link == ChainLink::RightAndUp) {
            if (const Ref<Obstacle> right = chainAt(cell + Cell{1, 0})) {
                chain->AddLink(0);
                chain->SetArrow(0);
                right->SetArrow(2);
            }
        }
        if (link == ChainLink::Up || link == ChainLink::RightAndUp) {
            if (const Ref<Obstacle> above = chainAt(cell + Cell{0, 1})) {
                chain->AddLink(1);
                chain->SetArrow(1);
                above->SetArrow(3);
            }
        }
    }
}

// Without the festival the counter disappears together with its parent, and the goal panel takes a
// new position. With it, the text starts at 0 to match the first AddBearNum.
void GameControl::InitBearUi() {
    if (Globals().OpenFestivalActive) {
        m_bearText->SetText("0");
        return;
    }
    SetActive(m_bearText->GetNode().Parent(), false);
    m_targetBg->anchoredPosition = {-233, -50};
}

// ---- The goal check ----

int GameControl::GetElementCountByBroad(PieceKind kind, PieceType type) const {
    int count = 0;
    for (const Cell cell : board.Cells()) {
        const Ref<BaseBox>& box = board.Box_Arr[cell];
        count += box && box->m_kind == kind && box->m_type == type ? 1 : 0;
    }
    return count;
}

// Counts cells, not objects: an obstacle entered in several cells counts once for each of them.
int GameControl::GetObstacleCountByBroad(ObstacleKind kind) const {
    int count = 0;
    for (const Cell cell : board.Cells()) {
        const Ref<Obstacle>& obstacle = board.Obstacle_Arr[cell];
        count += obstacle && obstacle->Kind() == kind ? 1 : 0;
    }
    return count;
}

int GameControl::GetFloorCountByBroad() const {
    int count = 0;
    for (const Cell cell : board.Cells())
        count += board.Floor_Arr[cell] ? 1 : 0;
    return count;
}

// Counts the playable cells that have no grass yet, not those that have it: 60 playable cells with
// 45 covered give 15.
int GameControl::GetGrassCountByBroad() const {
    int count = 0;
    for (const Cell cell : board.Cells())
        count += board.ChessBoard_Arr[cell] == BoardValue::Playable && !board.GrassBg_Arr[cell] ? 1 : 0;
    return count;
}

// Compares the goals that can be counted on the board with their target counts and stops at the
// first difference. A sand goal of 12 on a board with 11 floor cells gives false. No goals at all
// give true.
bool GameControl::VerifyTarget() {
    for (int i = 0; i < board.m_targetNum; ++i) {
        // Stays empty for goals that have no board count, such as colours, and these are passed
        // over. A plain 0 would wrongly compare them.
        std::optional<int> onBoard;
        switch (board.m_collectTargets.at(static_cast<std::size_t>(i)).type) {
        case Goal::Bottle:
            onBoard = GetElementCountByBroad(PieceKind::Plain, PieceType::Bottle);
            Log("7 targetType {}", *onBoard);
            break;
        case Goal::Wood:
        case Goal::Lamp: onBoard = GetObstacleCountByBroad(ObstacleKind::Plain); break;
        case Goal::Sand: onBoard = GetFloorCountByBroad(); break;
        case Goal::Grass:
            onBoard = GetGrassCountByBroad();
            Log("10 targetType {}", *onBoard);
            break;
        case Goal::Soup: onBoard = GetElementCountByBroad(PieceKind::Soup, PieceType::Bottle); break;
        case Goal::Jelly: onBoard = GetElementCountByBroad(PieceKind::Jelly, PieceType::Bottle); break;
        case Goal::GrassStone:
            // Stones keep their StoneType in the same m_type field as colours, hence the cast. The
            // kind has to be compared too, as the number alone could mean either.
            onBoard = GetElementCountByBroad(PieceKind::Stone, static_cast<PieceType>(StoneType::GrassStone));
            break;
        case Goal::Jewelry: onBoard = GetObstacleCountByBroad(ObstacleKind::Jewelry); break;
        case Goal::Flowerpot: onBoard = GetObstacleCountByBroad(ObstacleKind::Flowerpot); break;
        case Goal::ButtonChain: onBoard = GetObstacleCountByBroad(ObstacleKind::ButtonChain); break;
        default: break;
        }
        if (onBoard && *onBoard != board.m_targetCounts.at(static_cast<std::size_t>(i)))
            return false;
    }
    return true;
}

void GameControl::OnEditorScene() {
    LoadScene("Editer");
}

// Has to exist because DescribeLevelStart registers it as a handler; a click does nothing here.
void GameControl::OnSettingClick() {}

// ---- The colour bag ----

void GameControl::SetShowList() {
    FillColourBag(board);
}

// Draws with rulesRandom, while InitAdapt picks the background with looksRandom, so choosing a
// picture takes no number from the rules' sequence.
PieceType GameControl::GetBoxType() {
    return static_cast<PieceType>(DrawColour(board, App().rulesRandom));
}

// The counterpart of GetBoxType. DoClear calls it for a piece that turns into a special, so that
// its colour can be drawn again.
void GameControl::RecoverBoxType(PieceType type) {
    ReturnColour(board, static_cast<int>(type));
}

}  // namespace hearthside
