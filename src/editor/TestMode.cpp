/*
 * Connects a developer panel's buttons to actions that switch scene, change level, set the speed
 * of game time or check the level's goals. OnCreate destroys the node when isDev is off. A change
 * of level goes through EnterLevel, which has the target checked before it touches the globals or
 * the wallet, so a refusal leaves both as they were. Refusals and the results of goal checks are
 * shown through Say.
 */
#include "editor/TestMode.h"

#include "editor/LevelFiles.h"
#include "editor/MessageBox.h"
#include "engine/Application.h"
#include "engine/scene/Schema.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"

namespace hearthside {
namespace {

const Registration<TestMode> kRegistration("TestMode");

constexpr double kFastTime = 2;
constexpr double kNormalTime = 1;

}  // namespace

void TestMode::Describe(Schema& schema) {
    schema.Field("preBtn", &TestMode::m_preBtn);
    schema.Field("nextBtn", &TestMode::m_nextBtn);
    schema.Field("editBtn", &TestMode::m_editBtn);
    schema.Field("timeScaleBtn", &TestMode::m_timeScaleBtn);
    schema.Field("timeNomalBtn", &TestMode::m_timeNomalBtn);
    schema.Field("verifyTargetBtn", &TestMode::m_verifyTargetBtn);
    schema.Field("messageBox", &TestMode::m_messageBox);
}

void TestMode::OnCreate() {
    if (!App().Config().isDev)
        GetNode().Destroy();
}

void TestMode::OnStart() {
    const std::pair<Ref<Button>, void (TestMode::*)()> wiring[] = {
        {m_editBtn, &TestMode::EnterEditorScene},    {m_nextBtn, &TestMode::EnterNextScene},
        {m_preBtn, &TestMode::EnterPreScene},        {m_timeScaleBtn, &TestMode::OnSetTimeScale},
        {m_timeNomalBtn, &TestMode::OnSetTimeNomal}, {m_verifyTargetBtn, &TestMode::OnVerifyTarget},
    };
    // The lambda copies the member pointer, because the table it comes from is gone once OnStart
    // returns.
    for (const auto& [button, handler] : wiring)
        button->clicked.Connect(this, [this, handler] { (this->*handler)(); });
}

void TestMode::EnterEditorScene() {
    LoadScene("Editer");
}

void TestMode::EnterNextScene() {
    EnterLevel(1);
}

void TestMode::EnterPreScene() {
    EnterLevel(-1);
}

void TestMode::EnterLevel(int step) {
    const int level = Globals().curLevel + step;
    // A level number without a file would leave the saved game on a level that can't be played.
    if (const Result<> playable = CheckPlayable(level); !playable) {
        Say("关卡无法试玩！", "editor_cannot_play", playable.Reason());
        return;
    }
    // Both records take the same number before the save is requested and the scene is loaded, so
    // neither step works with the old level.
    Globals().curLevel = level;
    Wallet().gameLevel = level;
    RequestSave();
    LoadScene("game");
}

void TestMode::OnSetTimeScale() {
    // The scale belongs to the application, so it outlives this panel until something sets it
    // again.
    App().timeScale = kFastTime;
}

void TestMode::OnSetTimeNomal() {
    App().timeScale = kNormalTime;
}

void TestMode::OnVerifyTarget() {
    const Ref<GameControl> level = GameControl::Live();
    if (!level)
        return;
    if (level->VerifyTarget())
        Say("目标正确！！", "test_goals_right");
    else
        Say("目标不对！！！！！", "test_goals_wrong");
}

void TestMode::Say(std::string_view text, std::string_view key, std::string_view detail) {
    ShowMessage(m_messageBox, GetNode().Parent(), EditorMessage(text, key, detail));
}

}  // namespace hearthside
