/*
 * Drives the room chooser by taps and drags on the running home screen. The fixture fills the save
 * with one chapter of two rooms before it loads the scene, and each test then opens the panel with
 * OpenChooser. Results are read from the node tree, from the tip texts on screen and from the
 * saved progress.
 */
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

constexpr std::string_view kPanel = "Prefabs/HomePanel";

// The first `bought` steps are unlocked: RoomWith(12, 3) unlocks step0 to step2 and leaves step3
// to step11 locked. Equal counts make a finished room.
RoomData RoomWith(int steps, int bought, int roomId = 0) {
    RoomData room{.roomId = roomId, .isUnlock = true};
    for (int i = 0; i < steps; ++i)
        room.steps.Set(fmt::format("step{}", i),
                       {.isUnlock = i < bought, .stepName = fmt::format("step{}", i)});
    return room;
}

/// A player in the second room of the first chapter, who has finished the first.
class HomePanelTest : public GameTest {
protected:
    HomePanelTest() {
        Wallet().gameLevel = 30;
        Single().storySection = 5;
        Progress().currentRoom = 1;
        Progress().selectRoom = 1;
        Progress().levelDatas = {Level{.isUnlock = true, .roomDatas = {RoomWith(3, 3), RoomWith(12, 3)}}};
        LoadScene("Main");
        Wait(1);
    }

    void OpenChooser() {
        Tap("btn_Home");
        Wait(0.5);
        ASSERT_TRUE(IsOpen(kPanel));
    }

    bool ShowsTip(std::string_view words) {
        for (const std::string& text : Texts()) {
            if (text.find(words) != std::string::npos)
                return true;
        }
        return false;
    }

    std::string Card(int room, std::string_view part = "") {
        return fmt::format("houseScroll/content/house{}{}", room, part);
    }
};

TEST_F(HomePanelTest, CardsShowLocksAndStepsAndOnlyRoomsWithRecordsCanBeEntered) {
    OpenChooser();
    EXPECT_FALSE(IsShown(Card(0, "/steps")));
    // The total is read from the record, not written as 12, since loading a room can pad its step
    // records.
    EXPECT_EQ(TextOf(Card(1, "/steps/Text")),
              fmt::format("3/{}", Progress().levelDatas[0].roomDatas[1].steps.size()));
    for (int room : {0, 1})
        EXPECT_FALSE(IsShown(Card(room, "/img_Lock"))) << room;
    for (int room : {2, 3})
        EXPECT_TRUE(IsShown(Card(room, "/img_Lock"))) << room;

    // The first tap selects the locked card, which makes Enter untappable. The second, after the
    // list has had time to settle, tries to go in and gets the tip.
    Tap(Card(2));
    EXPECT_FALSE(CanTap("btn_Enter"));
    Wait(0.6);
    Tap(Card(2));
    Wait(0.1);
    // The words are joined by a non-breaking space, so a plain space here would not match.
    EXPECT_TRUE(ShowsTip("previous\u00A0room"));
    EXPECT_EQ(Progress().selectRoom, 1);
}

TEST_F(HomePanelTest, TheShownRoomOnlyClosesThePanelAndAnotherIsLoaded) {
    OpenChooser();
    // The handle shows whether the room was rebuilt: it stays true while that node lives and turns
    // false once the node is destroyed.
    const Ref<Node> room = NodeAt("sceneGrid").Child(0);
    Tap(Card(1));
    Wait(0.5);
    EXPECT_FALSE(IsShown("HomePanel(Clone)"));
    EXPECT_TRUE(room);

    Tap("btn_Home");
    Wait(0.5);
    Tap(Card(0));
    Wait(0.6);
    Tap("btn_Enter");
    Wait(2);
    EXPECT_FALSE(IsShown("HomePanel(Clone)"));
    EXPECT_FALSE(room);
    EXPECT_EQ(Progress().selectRoom, 0);
    EXPECT_TRUE(IsShown("sceneGrid/Scene0(Clone)"));
}

TEST_F(HomePanelTest, ALockedChapterShowsItsLockPictureInPlaceOfItsRooms) {
    OpenChooser();
    Tap("levelScroll/content/chapter1");
    EXPECT_FALSE(IsShown("houseScroll"));
    EXPECT_FALSE(IsShown("btn_Enter"));
    Tap("lockObj");
    EXPECT_TRUE(ShowsTip("previous\u00A0chapter"));

    Tap("levelScroll/content/chapter0");
    EXPECT_TRUE(CanTap(Card(1)));
    EXPECT_TRUE(CanTap("btn_Enter"));
}

TEST_F(HomePanelTest, TheTipsSpeakThePlayersLanguage) {
    Single().languageId = 5;  // German
    LanguageMgr::Instance().LoadLanguage();
    OpenChooser();
    Tap("levelScroll/content/chapter1");
    Tap("lockObj");
    EXPECT_TRUE(ShowsTip("vorige Kapitel"));
    EXPECT_FALSE(ShowsTip("previous"));
}

TEST_F(HomePanelTest, HolidayCardsAreFoundByRoomNumberAndMissedOnesStayShut) {
    // The record sits at index 0 but carries room number 2, so card 2 must show 4/19 and card 0
    // must be locked. A lookup by position would get both wrong.
    Progress().festivalDatas = {Level{.roomDatas = {RoomWith(19, 4, 2)}}};
    Progress().festivalRoom = 2;
    OpenChooser();
    Tap("holidayBtn");
    EXPECT_FALSE(IsShown("levelScroll"));
    EXPECT_TRUE(IsShown(Card(0, "/img_Lock")));
    EXPECT_EQ(TextOf(Card(2, "/steps/Text")), "4/19");

    Tap(Card(1));
    Wait(0.6);
    EXPECT_FALSE(CanTap("btn_Enter"));
    Tap(Card(1));
    EXPECT_TRUE(ShowsTip("will not be reopened"));

    Tap(Card(2));
    Wait(0.6);
    EXPECT_TRUE(CanTap("btn_Enter"));
    Tap(Card(2));
    Wait(2);
    EXPECT_TRUE(Globals().isFestivalRoom);
    EXPECT_TRUE(IsShown("sceneGrid/Scene2(Clone)"));

    // It opens again on the tab last used.
    Tap("btn_Home");
    Wait(0.5);
    EXPECT_FALSE(IsShown("levelScroll"));
}

TEST_F(HomePanelTest, ADragSelectsTheCardItComesToRestNearest) {
    OpenChooser();
    // Dragging 340 to the right pulls the list back by a card, so room 0 is selected without a tap
    // on it.
    Drag({460, 360}, {800, 360});
    Wait(1);
    Tap("btn_Enter");
    Wait(2);
    EXPECT_EQ(Progress().selectRoom, 0);
    EXPECT_TRUE(IsShown("sceneGrid/Scene0(Clone)"));
}

}  // namespace
}  // namespace hearthside
