/*
 * Runs the home screen: it loads the selected room or the festival room into the grid and passes
 * clicks and events on to the slides, the story, the progress bar and the room's step manager.
 * `OnCreate` sets the current level, and `OnStart` opens the loading panel and starts a load. A
 * load places the room, which sets `stepMgr` or leaves it null when there is no usable room, and
 * ends in `FinishLoad`. Switching rooms later takes the same path, with the loading panel doubling
 * as the sign that a load is under way.
 */
#include "home/MainPanel.h"

#include "engine/Application.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "framework/config/GameConfig.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/level/LevelCodes.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "home/RewardFlyIn.h"
#include "home/bars/LeftBar.h"
#include "home/bars/MainBar.h"
#include "home/bars/RightBar.h"
#include "home/room/RoomRecords.h"

namespace hearthside {
namespace {

const Registration<MainPanel> kRegistration("MainPanel");

constexpr Colour kHardOutline = Colour::FromBytes(144, 17, 112);
constexpr Colour kSuperHardOutline = Colour::FromBytes(138, 13, 9);

/// The numbers of bought steps at which the game asks for a rating, and makes the holiday offer.
constexpr int kRatePromptStep = 12;
constexpr std::array kHolidayOfferSteps{4, 12};

struct LiveScreen : BaseSingleton<LiveScreen> {
    Ref<MainPanel> mainPanel;
};

}  // namespace

void MainPanel::Describe(Schema& schema) {
    schema.Field("btn_Play", &MainPanel::btn_Play);
    schema.Field("topBtnBar", &MainPanel::topBtnBar);
    schema.Field("mainBar", &MainPanel::mainBar);
    schema.Field("leftBar", &MainPanel::leftBar);
    schema.Field("rightBar", &MainPanel::rightBar);
    schema.Field("shieldPanel", &MainPanel::shieldPanel);
    schema.Field("slides", &MainPanel::m_slides);
    schema.Field("story", &MainPanel::m_story);
    schema.Field("progressBar", &MainPanel::m_progressBar);
    schema.Field("sceneGrid", &MainPanel::m_sceneGrid);
    schema.Field("noRoom", &MainPanel::m_noRoom);
    schema.Field("text_Level", &MainPanel::m_text_Level);
    schema.Handler("OnPlayClick", &MainPanel::OnPlayClick);
    schema.Handler("OnHomeClick", &MainPanel::OnHomeClick);
    schema.Handler("OnSetHomeClick", &MainPanel::OnSetHomeClick);
    schema.Handler("OnExitClick", &MainPanel::OnExitClick);
    schema.Handler("OnCutScreenClick", &MainPanel::OnCutScreenClick);
}

Ref<MainPanel> MainPanel::Live() {
    return LiveScreen::Instance().mainPanel;
}

void MainPanel::OnCreate() {
    LiveScreen::Instance().mainPanel = this;
    BecomeCurrent();
    // `SetDifficulty` reads `curLevel`, so the level must be copied from the wallet first.
    Globals().curLevel = Wallet().gameLevel;
    m_text_Level->SetNumber(Globals().curLevel);
    Utils::SetDifficulty();
    if (const auto difficulty = static_cast<Difficulty>(Globals().difficulty);
        difficulty != Difficulty::Normal) {
        // Recolours the texts under the level number's parent, not just the number itself.
        for (const Ref<Text>& label : m_text_Level->GetNode().Parent().GetAll<Text>())
            label->outline = difficulty == Difficulty::Hard ? kHardOutline : kSuperHardOutline;
    }
}

void MainPanel::OnStart() {
    // The panel has to be there before the load runs, since `FinishLoad` hides it without a check.
    m_loadPanel = Loading::Open();
    Run(Globals().isFestivalRoom ? InitFestival() : Init());
    InitAdapt();
    Listen(EventType::ON_NEXT_ROOM, this, &MainPanel::OnNextRoom);
    Listen(EventType::HIDE_MAIN_BTN, this, &MainPanel::HideMainBtn);
    Listen(EventType::SHOW_MAIN_BTN, this, &MainPanel::ShowMainBtn);
    Listen(EventType::SET_PROGRESS, this, &MainPanel::SetProgressBar);
    Listen(EventType::ON_GET_REWARD, this, &MainPanel::OnGetReward);
    Listen(EventType::CUT_SCREEN_BACK, this, &MainPanel::OnCutScreenBack);
}

void MainPanel::OnDestroy() {
    RequestSave();
}

void MainPanel::InitAdapt() {
    m_slides->FitWide();
    // Taken once, before a slide moves the button, so the point handed to `FlyInRewards` stays the
    // same even while the button is off the screen.
    m_startPos = btn_Play->WorldPosition();
}

Ref<Node> MainPanel::OpenPopup(std::string_view path) const {
    return Instantiate(path, GetNode().Parent());
}

void MainPanel::JumpToScene() {
    SwitchRoom([this] { RealJump(); });
}

void MainPanel::JumpToFestivalScene() {
    SwitchRoom([this] { Run(InitFestival()); });
}

void MainPanel::EndTimedOffer() {
    leftBar->packBtn->SetCountTime(0);
}

void MainPanel::HideReserveButton() {
    rightBar->HideReserveButton();
}

void MainPanel::HideMomoButton() {
    leftBar->HideMomoButton();
}

void MainPanel::HideBabyButton() {
    leftBar->HideBabyButton();
}

void MainPanel::SwitchRoom(Callback load) {
    // A request made while a room is loading is dropped.
    if (m_loadPanel)
        return;
    m_loadPanel = Loading::Open();
    m_loadPanel->Show();
    // The old room stays for 0.3 s after the loading panel is told to show, and is cleared just
    // before the new one is loaded.
    After(0.3, [this, load = std::move(load)] {
        m_sceneGrid->DestroyChildren();
        load();
    });
}

void MainPanel::RealJump() {
    // Has to come before `Init`, which resets `isFestivalRoom`.
    if (Globals().isFestivalRoom)
        mainBar->ExitRoomStatus();
    Run(Init());
}

Routine MainPanel::Init() {
    Globals().isFestivalRoom = false;
    // May change the selection, so it runs before the chapter and room are read.
    KeepSelectionOffPlaceholder(Progress(), Chapters());
    co_await NextFrame();

    const int chapter = Progress().selectLevel;
    const int room = Progress().selectRoom;
    // Chapter 2, room 3 is the template "Scene3" in the bundle "/level2/scene3".
    PlaceRoom(fmt::format("/level{}/scene{}", chapter, room), room);
    if (stepMgr) {
        stepMgr->InitMapData(chapter, room);
        m_story->OnRoomLoaded();
    }
    FinishLoad();
}

Routine MainPanel::InitFestival() {
    Globals().isFestivalRoom = true;
    co_await NextFrame();

    const int room = Progress().festivalRoom;
    PlaceRoom(fmt::format("/festival/scene{}", room), room);
    if (stepMgr)
        stepMgr->InitFestivalData();
    mainBar->EnterRoomStatus();
    ShowAll();
    FinishLoad();
}

void MainPanel::PlaceRoom(const std::string& bundlePath, int number) {
    // The bundle needn't be kept: the room holds on to its pictures, and they go when it does.
    const std::shared_ptr<Bundle> bundle = App().GetResources().OpenBundle(bundlePath);
    // A missing bundle or template ends in a null `stepMgr` and an active `m_noRoom`; the load
    // itself still finishes.
    const auto room = bundle ? bundle->LoadTemplate(fmt::format("Scene{}", number)) : nullptr;
    const Ref<Node> placed = room ? room->Instantiate(*m_sceneGrid) : nullptr;
    stepMgr = placed ? placed->Get<StepMgr>() : nullptr;
    if (placed && !stepMgr) {
        LogError("the room in {} has no step manager", bundlePath);
        placed->Destroy();
    }
    m_noRoom->SetActive(!stepMgr);
}

void MainPanel::FinishLoad() {
    m_progressBar->Init();
    // Clearing the member lets `SwitchRoom` accept the next request.
    std::exchange(m_loadPanel, nullptr)->Hide();
}

void MainPanel::ShowAll() {
    shieldPanel->SetActive(false);
    m_slides->Slide(ControlSlides::Move::ShowAll);
}

void MainPanel::HideAll() {
    shieldPanel->SetActive(true);
    m_slides->Slide(ControlSlides::Move::HideAll);
}

void MainPanel::HideMainBtn() {
    if (!IsDecorating())
        m_slides->Slide(ControlSlides::Move::HideMain);
}

void MainPanel::ShowMainBtn() {
    // While decorating, the main controls must stay out even when an event asks for them.
    if (!IsDecorating())
        m_slides->Slide(ControlSlides::Move::ShowMain);
}

void MainPanel::OnPlayClick() {
    // The order decides: level 1 starts at once, without a look at the lives, and a player who is
    // out of lives gets that popup even past the last level.
    if (Globals().curLevel == 1) {
        PlaySound("button3");
        GoToScene("game");
    } else if (SaveManager::Instance().IsNoEnoughLife()) {
        PlaySound("button3");
        OpenPopup("Prefabs/LifeLayer");
    } else if (Globals().curLevel > Global::MaxLevel) {
        PlaySound("button3");
        OpenPopup("Prefabs/ComingSoon");
    } else {
        OpenPopup("Prefabs/StartLayer");
    }
}

void MainPanel::OnHomeClick() {
    PlayButtonSound();
    // The panel is created at the first click and shown again afterwards.
    if (m_homePanel)
        m_homePanel->SetActive(true);
    else
        m_homePanel = Instantiate("Prefabs/HomePanel", this);
}

void MainPanel::OnSetHomeClick() {
    SetDecorating(true);
}

void MainPanel::OnExitClick() {
    SetDecorating(false);
    m_progressBar->HideActiveReward();
}

void MainPanel::SetDecorating(bool isDecorating) {
    PlayButtonSound();
    // Without a room there is nothing to decorate, and the click just sounds.
    if (!stepMgr)
        return;
    // The two sets of buttons swap: one is active while the other isn't.
    stepMgr->SetSelectBtnsActive(isDecorating);
    stepMgr->SetOpenBuysActive(!isDecorating);
    m_slides->Slide(isDecorating ? ControlSlides::Move::EnterDecorating
                                 : ControlSlides::Move::ExitDecorating);
}

void MainPanel::OnCutScreenClick() {
    // Nothing may open between the click and the picture.
    shieldPanel->SetActive(true);
    stepMgr->SetSelectBtnsActive(false);
    m_progressBar->HideActiveReward();
    m_slides->Slide(ControlSlides::Move::EnterCamera);
    stepMgr->CutScreenEvent();
}

// Reverses `OnCutScreenClick`, except that the active reward hidden there is not shown again here.
void MainPanel::OnCutScreenBack() {
    shieldPanel->SetActive(false);
    stepMgr->SetSelectBtnsActive(true);
    m_slides->Slide(ControlSlides::Move::ExitCamera);
}

void MainPanel::OnNextRoom() {
    ShowAll();
    // Finishing the festival room leads to no other room: it stores the completion, switches the
    // festival flag off and hides two of the festival's controls.
    if (Globals().isFestivalRoom) {
        Prefs().Set("baby_room_compelte", 1);
        Globals().OpenFestivalActive = false;
        btn_Play->Find("bear")->SetActive(false);
        // The video for festival coins is offered only while they drop.
        SetActive(rightBar->btn_hallowVideo, false);
        return;
    }
    // Read before `AdvanceToNextRoom`, which moves the progress on.
    const bool wasFirstRoom = Progress().currentLevel == 0 && Progress().currentRoom == 0;
    if (!AdvanceToNextRoom(Progress(), Chapters()))
        return;
    // The advance is put up for saving before the jump; after the very first room the jump waits
    // for the story's callback.
    RequestSave();
    if (wasFirstRoom)
        m_story->OnFirstRoomFinished([this] { JumpToScene(); });
    else
        JumpToScene();
}

void MainPanel::SetProgressBar() {
    m_progressBar->Init();
    const int bought = m_progressBar->Current();
    m_story->OnProgress(bought);
    // The room decides what step 12 brings: an ordinary one asks for a rating while "rate" is
    // still 0, and the festival room makes its offer, as it does at step 4.
    if (!Globals().isFestivalRoom) {
        if (bought == kRatePromptStep && Prefs().GetInt("rate") == 0)
            OpenPopup("Prefabs/RateLayer");
    } else if (std::ranges::count(kHolidayOfferSteps, bought) > 0) {
        PlaySound("showpack");
        OpenPopup("FestivalRoom/prefab2/libao2");
    }
}

void MainPanel::OnGetReward(const RewardDict& reward) {
    FlyInRewards(reward, GetNode().Parent(), *mainBar, m_startPos);
}

}  // namespace hearthside
