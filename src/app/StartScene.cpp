/*
 * Runs the title screen along one of two paths, chosen by the shared `isSdkInit` flag. While the
 * flag is unset, `OnStart` starts the services and the `Load` routine, which ends in the menu, or
 * in the main scene when the wallet's level is 1. Once it is set, the bar is hidden and the menu
 * comes at once. `ShowMenu` starts the animations and then lets `CorrectData` move the progress
 * past a finished room. The back key is watched every frame on both paths.
 */
#include "app/StartScene.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "framework/config/GameConfig.h"
#include "framework/core/Global.h"
#include "framework/overlays/Loading.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "services/SDKApiToolClass.h"
#include "services/analytics/IPUtils.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/UserEventSdk.h"
#include "services/ports/SocialNetwork.h"

namespace hearthside {
namespace {

const Registration<StartScene> kRegistration("StartScene");

constexpr float kLogoHeight = 158;
constexpr double kSecondPressWindow = 1;

/// A room without a record has not been entered; one whose record has no steps counts as complete.
bool IsCurrentRoomComplete(const GameProgress& progress) {
    // The records can be shorter than the position reached, so the chapter and room indexes are
    // both checked before use.
    if (progress.currentLevel >= std::ssize(progress.levelDatas))
        return false;
    const std::vector<RoomData>& rooms = progress.levelDatas[progress.currentLevel].roomDatas;
    return progress.currentRoom < std::ssize(rooms) &&
           std::ranges::all_of(rooms[progress.currentRoom].steps,
                               [](const auto& step) { return step.second.isUnlock; });
}

void ShowCurrentRoom(GameProgress& progress) {
    progress.selectLevel = progress.currentLevel;
    progress.selectRoom = progress.currentRoom;
}

}  // namespace

void StartScene::Describe(Schema& schema) {
    schema.Field("LoadBar", &StartScene::m_loadBar);
    schema.Field("btn_Play", &StartScene::btn_Play);
    schema.Field("btn_Facebook", &StartScene::btn_Facebook);
    schema.Field("obj_bg", &StartScene::obj_bg);
    schema.Field("obj_character", &StartScene::obj_character);
    schema.Field("obj_Logo", &StartScene::obj_Logo);
    schema.Handler("OnPlayClick", &StartScene::OnPlayClick);
}

void StartScene::OnStart() {
    FitScreen();
    // This must be tested before `StartServices`, which sets the flag.
    if (Globals().isSdkInit) {
        m_loadBar->GetNode().Parent().SetActive(false);
        ShowMenu();
    } else {
        StartServices(this);
        Run(Load());
    }
    UserEventSdk::UserFirstDay3Start(Wallet().gameLevel);
    EveryFrame([this] { WatchBackKey(); });
}

void StartScene::FitScreen() {
    Utils::FitWide({obj_Logo, obj_character, btn_Play->Parent()});
    // `ShowUiAni` later scales the background to this value, so it has to be worked out first. A
    // canvas 960 high gives 960 / 720, about 1.33; a wide screen keeps 1.
    if (!Utils::IsWide())
        bgscale = App().GetStage().CanvasSize().y / 720;
}

void StartScene::StartServices(const Ref<Object>& owner) {
    // Sets the flag and tests its former value in one step, so a later call returns here.
    if (std::exchange(Globals().isSdkInit, true))
        return;
    SDKApiToolClass::Instance().initAdSDK();
    TalloSdk::Instance().InitSDK();
    // A verdict already at hand is used straight away; otherwise the lookup calls the same
    // function when it is done.
    if (IPUtils::HasVerdict())
        GetIpCallBack();
    else
        IPUtils::GetWANIpStr(owner, GetIpCallBack);
    Single().life_login_time = Now();
    TalloSdk::Instance().SetFirstLoginGameEvent();
}

void StartScene::GetIpCallBack() {
    if (!IPUtils::IsInListedCountry())
        return;
    IPUtils::Instance().hasInitAdjust = true;
    Instantiate("Adjust", Scene());
}

// Each wait is as long as the fill before it, so the fills never overlap: 0.5, 1 and 1 seconds
// bring the bar to 10, 50 and 100 percent.
Routine StartScene::Load() {
    m_loadBar->fill = 0;
    Play(FillTo(m_loadBar, 0.1F, 0.5));
    co_await Seconds(0.5);
    Play(FillTo(m_loadBar, 0.5F, 1));
    GameConfig::Instance().Load();
    co_await Seconds(1);
    Play(FillTo(m_loadBar, 1, 1));
    co_await Seconds(1);
    // This path acts as if Play had been pressed, so the menu and `CorrectData` are skipped.
    if (Wallet().gameLevel == 1)
        OnPlayClick();
    else
        ShowMenu();
}

void StartScene::ShowMenu() {
    ShowUiAni();
    CorrectData();
}

void StartScene::ShowUiAni() {
    obj_Logo->SetActive(true);
    Play(ScaleTo(obj_bg, bgscale, 0.8));
    Play(FadeGroupTo(m_loadBar->GetNode().Parent(), 0, 0.2));
    const float height = kLogoHeight * Utils::WideFactor();
    // The buttons appear only once the logo has landed, 0.4 + 0.8 = 1.2 seconds in. Their fades
    // then start 0.2 and 0.4 seconds later, one after the other.
    Play(SlideYTo(obj_Logo, height, 0.8).Eased(Ease::OutBack).Delayed(0.4).Then([this] {
        btn_Play->SetActive(true);
        btn_Facebook->SetActive(true);
        Play(FadeGroupTo(btn_Play, 1, 0.4).Delayed(0.2));
        Play(FadeGroupTo(btn_Facebook, 1, 0.4).Delayed(0.4));
    }));
}

void StartScene::OnPlayClick() {
    // The first press sets the flag, so further presses don't ask for the scene again.
    if (std::exchange(isTouch, true))
        return;
    PlayButtonSound();
    GoToScene("Main");
    TalloSdk::Instance().SetUserLoginEvent(Port<SocialNetwork>().IsLoggedIn() ? "Facebook" : "guests");
}

void StartScene::CorrectData() {
    const std::vector<LevelData>& chapters = Chapters();
    GameProgress& progress = Progress();
    // A finished game rests on the placeholder chapter, which has no room to show.
    const auto placeholder = std::ssize(chapters) - 1;
    if (progress.currentLevel >= placeholder)
        return;
    // The selection follows the current room even when that room is unfinished and nothing else
    // changes.
    ShowCurrentRoom(progress);
    if (!IsCurrentRoomComplete(progress))
        return;

    // In a chapter of 3 rooms, finishing room 2 makes the index 3, so play moves to room 0 of the
    // next chapter. On reaching the placeholder, the selection stays on the last finished room.
    if (++progress.currentRoom >= chapters[progress.currentLevel].roomLength) {
        progress.currentRoom = 0;
        if (++progress.currentLevel == placeholder) {
            Log("全部解锁");
            return;
        }
    }
    ShowCurrentRoom(progress);
    RequestSave();
}

void StartScene::WatchBackKey() {
    const Input& input = App().GetInput();
    // Letting go of the key opens the window, and only a new press inside it quits. The press is
    // tested before the time is counted down, so one in the window's last frame still counts.
    if (m_waitTime) {
        if (input.BackWentDown())
            App().Quit();
        if ((*m_waitTime -= App().DeltaTime()) < 0)
            m_waitTime.reset();
    }
    if (input.BackWentUp() && !m_waitTime)
        m_waitTime = kSecondPressWindow - App().DeltaTime();
    if (input.IsBackHeld())
        TalloSdk::Instance().SetEndGameEvent();
}

}  // namespace hearthside
