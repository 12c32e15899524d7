/*
 * Drives a two-page room chooser from the saved progress and the level configuration. Choosing a
 * chapter rebuilds the room cards, and both pages share one carousel, one card list and one enter
 * button, with `isHolidayPage` telling the shared handlers which rules apply. `selectLevel` and
 * `selectRoom` hold the choice inside the panel; JumpToScene writes it to the save and asks the
 * home screen to move. Taps on cards and chapters arrive as events, while the scroll view reports
 * its position and the end of a drag.
 */
#include "home/chooser/HomePanel.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/LayoutGroup.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LoadConfig.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "home/MainPanel.h"

namespace hearthside {
namespace {

const Registration<HomePanel> kRegistration("HomePanel");

constexpr double kFade = 0.2;
constexpr double kCardScroll = 0.5;
/// How much smaller the cards one place or more away from the middle are.
constexpr float kSideCardShrink = 0.2F;
/// From the panel's edge to the rooms' window when it spans the panel: the frame and a margin.
constexpr float kPanelBorder = 40;

/// The tips' keys in the language tables.
constexpr std::string_view kFinishRoomTip = "finish_room_tip";
constexpr std::string_view kFinishChapterTip = "finish_chapter_tip";
constexpr std::string_view kMissedHolidayTip = "missed_holiday_tip";

// The save may hold fewer chapters than the configuration, so a missing one gives null, which
// callers treat as locked. The pointer leads into the saved list itself and should not be kept
// across changes to that list.
const Level* ChapterRecord(int level) {
    const std::vector<Level>& chapters = Progress().levelDatas;
    return level >= 0 && level < std::ssize(chapters) ? &chapters[level] : nullptr;
}

/// Tells the locked chapter to wait, when its picture is tapped.
class HomeLockBtn : public Component {
protected:
    void OnStart() override {
        if (const Ref<Button> button = GetNode().Get<Button>())
            button->clicked.Connect(this, [] { Utils::showTip(Translate(kFinishChapterTip)); });
    }
};

const Registration<HomeLockBtn> kLockRegistration("HomeLockBtn");

}  // namespace

void HomePanel::Describe(Schema& schema) {
    schema.Field("btn_Exit", &HomePanel::btn_Exit);
    schema.Field("levelScroll", &HomePanel::levelScroll);
    schema.Field("houseScroll", &HomePanel::houseScroll);
    schema.Field("obj_lvItem", &HomePanel::obj_lvItem);
    schema.Field("obj_houseItem", &HomePanel::obj_houseItem);
    schema.Field("lockObj", &HomePanel::lockObj);
    schema.Field("btn_Enter", &HomePanel::btn_Enter);
    schema.Field("homeTab", &HomePanel::homeTab);
    schema.Field("bg", &HomePanel::m_bg);
    schema.Field("designyBgSp", &HomePanel::designyBgSp);
    schema.Field("holidayBgSp", &HomePanel::holidayBgSp);
}

bool HomePanel::IsLevelLocked(int level) const {
    const Level* chapter = ChapterRecord(level);
    return !chapter || !chapter->isUnlock;
}

// A room without a saved record counts as locked, just like one whose record is not unlocked.
bool HomePanel::IsRoomLocked(int level, int room) const {
    const Level* chapter = ChapterRecord(level);
    return !chapter || room < 0 || room >= std::ssize(chapter->roomDatas) ||
           !chapter->roomDatas[room].isUnlock;
}

bool HomePanel::GetRoomId(int room) {
    return SaveManager::Instance().FindFestivalRoom(room) != nullptr;
}

void HomePanel::OnCreate() {
    config = GameConfig::Instance().GetLevelConfig();
    // Measured before CentreRooms moves or widens anything; these are the values it restores for
    // the chapter page.
    m_roomsX = houseScroll->GetNode().anchoredPosition.x;
    m_roomsWidth = houseScroll->GetNode().Size().x;
    selectLevel = Progress().selectLevel;
    selectRoom = Progress().selectRoom;
    holidayLevelData = LoadConfig<LevelData>("FestivalRoom/FestivalDataConfig");
    InitLevel();
    // The two items are templates for cloning. They are hidden themselves, which is why each clone
    // is switched on after it is made.
    obj_lvItem->GetNode().SetActive(false);
    obj_houseItem->GetNode().SetActive(false);
    if (selectLevel >= 0 && selectLevel < std::ssize(lvItems)) {
        lvItems[selectLevel]->OnSelect(true);
        InitHouses(config.levels[selectLevel], IsLevelLocked(selectLevel));
    }
}

// Runs at each showing: starts from transparent, whatever alpha the last hiding left, and rebuilds
// the page that was open.
void HomePanel::OnEnable() {
    GetNode().alpha = 0;
    Play(FadeGroupTo(GetNode(), 1, kFade));
    if (isHolidayPage)
        ShowHolidayPage();
    else
        UpdateLevel();
}

void HomePanel::OnStart() {
    InitAdapt();
    btn_Exit->clicked.Connect(this, [this] { OnExitClick(); });
    btn_Enter->clicked.Connect(this, [this] { OnEnterClick(); });
    houseScroll->dragEnded.Connect(this, [this] { OnHouseScrollDragEnd(); });
    houseScroll->scrolled.Connect(this, [this](float position) { OnHouseScrollValueChanged(position); });
    Listen(EventType::SCROLL_TO_HOUSE, this, &HomePanel::ScrollToHouse);
    Listen(EventType::ON_LEVEL_CHANGED, this, &HomePanel::OnLevelChanged);
    homeTab->SetDesignAction([this] { ShowDesignPage(); });
    homeTab->SetHolidayAction([this] { ShowHolidayPage(); });
}

void HomePanel::InitAdapt() {
    // The framed panel is taller than a wide screen, so it shrinks as a whole, as popups do.
    Utils::FitWide({m_bg->GetNode()});
}

// Adds one item per configured chapter, in order, so that an index into `lvItems` is also the
// chapter's index in `config.levels`.
void HomePanel::InitLevel() {
    Node& list = obj_lvItem->GetNode().Parent();
    for (int i = 0; i < std::ssize(config.levels); ++i) {
        const Ref<Node> item = obj_lvItem->GetNode().CloneUnder(list);
        item->name = fmt::format("chapter{}", i);
        item->SetActive(true);
        lvItems.push_back(item->Get<LevelItem>());
        lvItems.back()->InitItem(config.levels[i], IsLevelLocked(i));
    }
}

// Replaces the whole card list and sizes the scrolled content for it. The window's width goes into
// the padding, so CentreRooms has to run before this when the page changes.
void HomePanel::MakeCards(int count) {
    for (const Ref<HouseItem>& card : houseItems) {
        if (card) {
            card->GetNode().SetActive(false);
            card->GetNode().Destroy();
        }
    }
    houseItems.clear();
    houseCount = count;
    Node& content = obj_houseItem->GetNode().Parent();
    if (const Ref<LayoutGroup> layout = content.Get<LayoutGroup>()) {
        // Room at each end for the first and the last card to come to the middle of the window.
        layout->padding.left = layout->padding.right =
            std::max(0.0F, (houseScroll->GetNode().Size().x - layout->cellSize.x) / 2);
        // With cards 300 wide, spacing 20 and a window of 500, the padding is 100 at each end, and
        // three cards make 960 + 200 = 1160. A window narrower than a card gives no padding.
        const float width = (layout->cellSize.x + layout->spacing.x) * static_cast<float>(count) +
                            layout->padding.left + layout->padding.right;
        content.SetSize({width, content.Size().y});
    }
    for (int j = 0; j < count; ++j) {
        const Ref<Node> card = obj_houseItem->GetNode().CloneUnder(content);
        card->name = fmt::format("house{}", j);
        card->SetActive(true);
        houseItems.push_back(card->Get<HouseItem>());
    }
}

// `selectLevel` must already name this chapter, because the rooms' locks are looked up through it
// and not through `level`. A locked chapter hides the carousel and leaves the old cards in place.
void HomePanel::InitHouses(const LevelData& level, bool isLock) {
    houseScroll->GetNode().SetActive(!isLock);
    if (isLock)
        return;
    // The smaller of the stated length and the actual list, so the loop below cannot run past the
    // house data.
    const int count = std::min(level.roomLength, static_cast<int>(level.houseDatas.size()));
    MakeCards(count);
    for (int j = 0; j < count; ++j)
        houseItems[j]->InitHouse(j, level.houseDatas[j], IsRoomLocked(selectLevel, j), level.id);
}

void HomePanel::InitHolidayHouses() {
    selectRoom = Progress().festivalRoom;
    const int count = static_cast<int>(holidayLevelData.houseDatas.size());
    MakeCards(count);
    for (int j = 0; j < count; ++j)
        houseItems[j]->InitHolidayHouse(j, holidayLevelData.houseDatas[j], IsHolidayRoomLocked(j));
    PlaceCarousel(selectRoom);
    SelectCard(selectRoom);
}

// Positions run from 0 for the first card to 1 for the last: room 2 of five stands at 2 / 4 = 0.5.
// A single card has nowhere to scroll and would divide by zero.
void HomePanel::PlaceCarousel(int room) {
    if (houseCount < 2)
        return;
    const float position = static_cast<float>(room) / static_cast<float>(houseCount - 1);
    houseScroll->SetPosition(position);
    // Called directly, so the cards are scaled for the new place without waiting for a scroll
    // signal.
    OnHouseScrollValueChanged(position);
}

void HomePanel::SelectCard(int room) {
    for (const Ref<HouseItem>& card : houseItems)
        card->OnHouseSelect(card->RoomId() == room);
}

// Scales a card by its distance from the middle, capped at one step. With five cards the step is
// 0.25; at position 0.6, card 2 is 0.1 away and gets 1 - 0.2 * 0.4 = 0.92, card 3 gets 0.88, and
// the others 0.8.
void HomePanel::OnHouseScrollValueChanged(float position) {
    scrollVecX = position;
    if (houseCount < 2)
        return;
    const float step = 1.0F / static_cast<float>(houseCount - 1);
    for (int i = 0; i < std::ssize(houseItems); ++i) {
        const float away = std::min(std::abs(static_cast<float>(i) * step - position), step);
        houseItems[i]->GetNode().SetScale(1 - kSideCardShrink * away / step);
    }
}

void HomePanel::OnExitClick() {
    PlaySound("button3");
    HideAfter(kFade, true);
}

void HomePanel::OnEnterClick() {
    Log("JumpScene");
    JumpToScene();
}

// The node is switched off in either case; `fades` decides whether the time before that is spent
// fading or just waiting.
void HomePanel::HideAfter(double seconds, bool fades) {
    Play(Sequence(fades ? FadeGroupTo(GetNode(), 0, seconds) : Wait(seconds),
                  Call([this] { GetNode().SetActive(false); })));
}

// Also called by UpdateLevel, so a refresh goes through the same steps as a tap, sound included.
// An index outside the list changes nothing.
void HomePanel::OnLevelChanged(int level) {
    if (level < 0 || level >= std::ssize(lvItems))
        return;
    PlaySound("button");
    for (const Ref<LevelItem>& item : lvItems)
        item->OnSelect(false);
    lvItems[level]->OnSelect(true);
    // Set before InitHouses below, which reads it for the locks.
    selectLevel = level;

    if (IsLevelLocked(level)) {
        btn_Enter->GetNode().SetActive(false);
        lockObj->GetNode().SetActive(true);
        lockObj->SetSpriteAtOwnSize(config.levels[level].lockImg);
        houseScroll->GetNode().SetActive(false);
        return;
    }
    btn_Enter->GetNode().SetActive(true);
    lockObj->GetNode().SetActive(false);
    houseScroll->GetNode().SetActive(true);
    houseScroll->SetPosition(0);
    InitHouses(config.levels[level], false);

    // The chapter in progress opens at its current room, any other one at its first card.
    if (level == Progress().currentLevel) {
        selectRoom = Progress().currentRoom;
        PlaceCarousel(selectRoom);
    } else {
        selectRoom = 0;
        OnHouseScrollValueChanged(0);
    }
    SelectCard(selectRoom);
}

void HomePanel::UpdateLevel() {
    selectLevel = Progress().selectLevel;
    for (int i = 0; i < std::ssize(lvItems); ++i)
        lvItems[i]->InitItem(config.levels[i], IsLevelLocked(i));
    OnLevelChanged(selectLevel);
    // OnLevelChanged has just picked a room by its own rule, so the saved room is put back after
    // it; in the other order the saved choice would be lost.
    selectRoom = Progress().selectRoom;
    PlaceCarousel(selectRoom);
    SelectCard(selectRoom);
}

void HomePanel::CentreRooms(bool isCentred) {
    // Without the chapter list beside them, the rooms take the whole width of the panel.
    for (Node* node : {&houseScroll->GetNode(), &btn_Enter->GetNode()})
        node->anchoredPosition.x = isCentred ? 0 : m_roomsX;
    Node& window = houseScroll->GetNode();
    // A panel 1000 wide gives the centred window 1000 - 2 * 40 = 920; the height is kept.
    window.SetSize({isCentred ? m_bg->GetNode().Size().x - 2 * kPanelBorder : m_roomsWidth, window.Size().y});
}

// The flag is set first and the window restored before UpdateLevel, which makes the cards to fit
// that window.
void HomePanel::ShowDesignPage() {
    isHolidayPage = false;
    CentreRooms(false);
    m_bg->sprite = designyBgSp;
    levelScroll->GetNode().SetActive(true);
    houseScroll->GetNode().SetActive(true);
    UpdateLevel();
}

// Hides the chapter list and the lock picture, which a locked chapter may have left showing, and
// brings back the carousel and button that it hid.
void HomePanel::ShowHolidayPage() {
    isHolidayPage = true;
    CentreRooms(true);
    m_bg->sprite = holidayBgSp;
    levelScroll->GetNode().SetActive(false);
    lockObj->GetNode().SetActive(false);
    houseScroll->GetNode().SetActive(true);
    btn_Enter->GetNode().SetActive(true);
    InitHolidayHouses();
}

// The first tap on a side card brings it to the middle, and a tap on the chosen card enters the
// room. Taps during the scroll are dropped until its callback clears `jumping`.
void HomePanel::ScrollToHouse(int room) {
    if (jumping)
        return;
    PlaySound("button");
    if (room == selectRoom) {
        Log("JumpScene");
        JumpToScene();
    } else if (houseCount >= 2) {
        selectRoom = room;
        jumping = true;
        houseScroll->ScrollTo(static_cast<float>(room) / static_cast<float>(houseCount - 1), kCardScroll,
                              [this] { jumping = false; });
        SelectCard(room);
    }
    RefreshEnterButton();
}

// Snaps to the nearest card, the first whose upper half-step lies beyond the position. With five
// cards the limits are 0.125, 0.375, 0.625 and so on, so 0.4 settles on card 2.
void HomePanel::OnHouseScrollDragEnd() {
    if (houseCount < 2)
        return;
    const float step = 1.0F / static_cast<float>(houseCount - 1);
    for (int i = 0; i < houseCount; ++i) {
        if (scrollVecX < static_cast<float>(i) * step + step / 2) {
            selectRoom = i;
            houseScroll->ScrollTo(static_cast<float>(i) * step, kCardScroll);
            SelectCard(i);
            RefreshEnterButton();
            return;
        }
    }
}

// Follows the tests in JumpToScene: a holiday room needs its record, a chapter's room a place in
// the saved list, whether or not it is unlocked.
void HomePanel::RefreshEnterButton() {
    if (isHolidayPage) {
        btn_Enter->GetNode().SetActive(GetRoomId(selectRoom));
        return;
    }
    const Level* chapter = ChapterRecord(selectLevel);
    btn_Enter->GetNode().SetActive(chapter && selectRoom < std::ssize(chapter->roomDatas));
}

void HomePanel::JumpToScene() {
    const Ref<MainPanel> home = MainPanel::Live();
    if (isHolidayPage) {
        if (!GetRoomId(selectRoom)) {
            Utils::showTip(Translate(kMissedHolidayTip));
            return;
        }
        HideAfter(kFade, false);
        // Written before the home screen is told to jump, and only after the room has passed the
        // check above.
        Progress().festivalRoom = selectRoom;
        if (home)
            home->JumpToFestivalScene();
        return;
    }
    const Level* chapter = ChapterRecord(selectLevel);
    if (!chapter || selectRoom < 0 || selectRoom >= std::ssize(chapter->roomDatas)) {
        Utils::showTip(Translate(kFinishRoomTip));
        return;
    }
    // The chosen room is the one already saved, so closing the panel is enough. From a festival
    // room the jump is still needed, even for the same choice.
    if (selectLevel == Progress().selectLevel && selectRoom == Progress().selectRoom &&
        !Globals().isFestivalRoom) {
        OnExitClick();
        return;
    }
    // Saved after the comparison above, which needs the old values, and before the jump.
    Progress().selectLevel = selectLevel;
    Progress().selectRoom = selectRoom;
    HideAfter(kFade, false);
    if (home)
        home->JumpToScene();
}

}  // namespace hearthside
