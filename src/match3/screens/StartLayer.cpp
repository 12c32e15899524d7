/*
 * Fills the popup shown before a level and directs each way out of it. OnStart loads the map of
 * the current level for its goals and difficulty, then shows the booster row and any new booster.
 * Play and the video both check for a life first and lead to the life popup without one; otherwise
 * they end in EnterLevel. Closing or leaving for another popup clears Globals().bringBoosts, so
 * the chosen boosters last only into the game.
 */
#include "match3/screens/StartLayer.h"

#include "engine/Application.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/level/LevelFile.h"
#include "framework/overlays/Loading.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

const Registration<StartLayer> kRegistration("StartLayer");

// The video button first appears at level 7.
constexpr int kLastLevelWithoutVideo = 6;
constexpr Vec2 kLoneGoalPosition{0, 125};
constexpr Vec2 kLonePlayPosition{0, -228};
constexpr Vec2 kLessonPosition{0, 200};

/// Whether the lesson of a booster's first level was shown, by booster slot. Its text is the key
/// "guide start" followed by that level.
constexpr std::array<bool SingleData::*, kBoosterCount> kLessonShown{
    &SingleData::gruide_start_14, &SingleData::gruide_start_18, &SingleData::gruide_start_22};

}  // namespace

void StartLayer::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("row", &StartLayer::m_row);
    schema.Field("Btn_Play", &StartLayer::m_btnPlay);
    schema.Field("Btn_Video", &StartLayer::m_btnVideo);
    schema.Field("targetBox", &StartLayer::m_targetBox);
    schema.Field("targetText", &StartLayer::m_targetText);
    schema.Field("frameBgs", &StartLayer::m_frameBgs);
    schema.Field("closeSp", &StartLayer::m_closeSp);
    schema.Handler("OnPlayClick", &StartLayer::OnPlayClick);
    schema.Handler("OnVideoClick", &StartLayer::OnVideoClick);
    schema.Handler("OnShowStreak", &StartLayer::OnShowStreak);
}

void StartLayer::OnStart() {
    Popup::OnStart();
    Utils::popScale(m_btnPlay, 0.2);
    Utils::popScale(m_btnVideo, 0.3);
    PlaySound("ui_play");

    const int level = Globals().curLevel;
    const Result<MapData> map = LoadLevel(level);
    // A map that fails to load does not stop the popup: it goes on with no goals and the normal
    // look.
    if (!map)
        LogError("{}", map.Reason());
    ShowGoals(map ? map->targets : std::vector<Target>{});
    ShowDifficulty(map ? map->difficulty : Difficulty::Normal);
    Find("bg/bear")->SetActive(Globals().OpenFestivalActive);

    m_row->Show();
    // Level 14 offers slot 0, level 18 slot 1 and level 22 slot 2. It follows Show because an
    // offer labels the row's buttons and may tap one.
    for (int i = 0; i < kBoosterCount; ++i) {
        if (level == kToolSlots[i].unlockLevel)
            OfferNewBooster(i);
    }
    if (level <= kLastLevelWithoutVideo) {
        m_btnPlay->SetLocalPosition(kLonePlayPosition);
        m_btnVideo->SetActive(false);
    }
}

void StartLayer::ShowGoals(const std::vector<Target>& goals) {
    // Runs over the boxes and not the goals, so spare boxes are hidden and goals beyond the last
    // box are not shown. m_targetText is indexed unchecked and needs as many entries as
    // m_targetBox.
    for (std::size_t i = 0; i < m_targetBox.size(); ++i) {
        SetActive(m_targetBox[i], i < goals.size());
        if (i < goals.size()) {
            m_targetBox[i]->SetSprite(fmt::format("m3game/target/{}", static_cast<int>(goals[i].type)));
            m_targetText[i]->SetNumber(goals[i].num);
        }
    }
    if (goals.size() == 1)
        m_targetBox[0]->GetNode().SetLocalPosition(kLoneGoalPosition);
}

void StartLayer::ShowDifficulty(Difficulty difficulty) {
    if (difficulty == Difficulty::Normal)
        return;
    // Normal has returned above and has no frame of its own, so the list starts one difficulty
    // later.
    Find("bg")->Get<Image>()->sprite = m_frameBgs.at(static_cast<int>(difficulty) - 1);
    Find("bg/close")->Get<Image>()->sprite = m_closeSp;
    Find("bg/hardText")->SetActive(true);
    Find("bg/jinbi")->SetActive(true);
    if (difficulty == Difficulty::SuperHard)
        Find("bg/hardText")->Get<Text>()->SetText(Translate("road_super_hard"));
}

void StartLayer::OfferNewBooster(int index) {
    m_row->LabelAsFree(index);
    // The flag is set as soon as the lesson is scheduled, not when it is finished. On later visits
    // at the same level the booster is tapped for the player instead.
    if (std::exchange(Single().*kLessonShown[index], true))
        m_row->OnToolClick(index);
    else
        After(0.5, [this, index] { GuideTip(index); });
}

void StartLayer::GuideTip(int index) {
    const Ref<Guide> guide = Guide::Open(this);
    guide->SetTxt(Translate(fmt::format("guide start{}", kToolSlots[index].unlockLevel)));
    guide->Show(false, kLessonPosition, true);

    const Ref<Node> button = m_row->ButtonOf(index);
    // `home` is captured before the button moves under the guide. The tap must put the button back
    // first, or it would be destroyed along with the guide.
    m_row->tapped.Connect(guide, [guide, button, home = Ref<Node>(button->Parent())] {
        button->SetParent(*home);
        guide->GetNode().Destroy();
    });
    button->SetParent(guide->GetNode());
    // Read after the move, so the position is relative to the guide.
    guide->SetHandClick(button->LocalPosition());
}

void StartLayer::OnPlayClick() {
    // Blocks a second tap on Play, and through the same flag a video started after it.
    if (std::exchange(m_isTouch, true))
        return;
    PlayButtonSound();
    if (SaveManager::Instance().IsNoEnoughLife())
        LeaveFor("Prefabs/LifeLayer", GetNode().Parent());
    else
        EnterLevel();
}

void StartLayer::OnVideoClick() {
    // Only tests the flag and leaves it unset, so a video that brings no reward still lets the
    // player use either button.
    if (m_isTouch)
        return;
    PlayButtonSound();
    if (SaveManager::Instance().IsNoEnoughLife())
        return LeaveFor("Prefabs/LifeLayer", GetNode().Parent());
    ShowVideo("get_outertools");
    VendorAnalyticsSdk::Event("level_ad_click");
}

void StartLayer::VideoSuccess() {
    VendorAnalyticsSdk::Event("level_ad_get");
    // Has to be set before EnterLevel starts the change of scene.
    Globals().freeBoosts = true;
    EnterLevel();
}

void StartLayer::OnShowStreak() {
    PlayButtonSound();
    LeaveFor("Prefabs/Liansheng", Canvas());
}

void StartLayer::OnCloseClick() {
    Globals().bringBoosts = {};
    Popup::OnCloseClick();
}

void StartLayer::EnterLevel() {
    // Each attempt counts as lost from the moment it begins. WinLayer sets the count back to 0, so
    // leaving halfway needs no extra step.
    ++Wallet().this_level_lose_num;
    RequestSave();
    GoToScene("game");
}

void StartLayer::LeaveFor(std::string_view path, const NodeRef& parent) {
    Globals().bringBoosts = {};
    Instantiate(path, parent);
    Close();
}

}  // namespace hearthside
