/*
 * Drives the story dialogs and the guide that follows them, by tapping node paths and checking
 * what is on screen. The first three tests play a dialog written here straight through DialogMgr
 * and depend on exact waits. The others load the Main scene with a chosen storySection, which
 * decides whether a dialog or the guide comes up, and go on through buying a step.
 */
#include "engine/widgets/Text.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "home/MainPanel.h"
#include "home/story/DialogMgr.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

/// A day card, a picture going out, and two lines on the right, the first of 20 letters in 40 bytes.
constexpr std::string_view kDialog = R"({"stepList": [
    {"roleId": 0, "mood": 4, "bgImage": "dialog/card_phone", "content": "Monday"},
    {"roleId": 0, "mood": 3},
    {"roleId": 2, "mood": 0, "content": "éèàùçéèàùçéèàùçéèàùç"},
    {"roleId": 2, "mood": 0, "content": "Last"}
]})";

class StoryTest : public GameTest {
protected:
    // The resource is written before Init, whose 9 matches the 9 in d9.json. The callback sets
    // m_isDone when the dialog reports its end.
    void Play() {
        WriteResource("dialog/d9.json", kDialog);
        m_dialog = Open("Prefabs/Dialog")->Get<DialogMgr>();
        m_dialog->Init(9, [this] { m_isDone = true; });
    }

    // visibleLetters holds a value only while a line is being revealed; an empty optional means
    // that the whole text shows.
    bool IsWriting(std::string_view box) const {
        return NodeAt(fmt::format("Dialog(Clone)/{}/Text", box)).Get<Text>()->visibleLetters.has_value();
    }

    Ref<DialogMgr> m_dialog;
    bool m_isDone = false;
};

TEST_F(StoryTest, APictureGoingOutMovesOnOnceHoweverOftenItIsTapped) {
    Play();
    // Monday has six letters, so seven letter times of 0.02 let it finish; the first tap then
    // moves on instead of completing the line.
    Wait(0.2 + 0.3 + 7 * 0.02);
    EXPECT_FALSE(IsWriting("narratorObj"));
    Tap("Dialog(Clone)");
    Tap("Dialog(Clone)");
    Tap("Dialog(Clone)");
    Wait(0.3);
    // Had the two extra taps counted as well, the box would hold Last by now.
    EXPECT_EQ(TextOf("Dialog(Clone)/rightObj/Text"), "éèàùçéèàùçéèàùçéèàùç");
}

TEST_F(StoryTest, ALineIsWrittenLetterByLetterNotByteByByte) {
    Play();
    Wait(0.2 + 0.3 + 7 * 0.02);
    Tap("Dialog(Clone)");
    WaitUntil([&] { return IsShown("Dialog(Clone)/rightObj"); });
    // The line must still be running 0.35 after its box appears and be over by 0.45. Counting 40
    // bytes instead of 20 letters would double the writing time and fail the second check.
    Wait(0.2 + 0.15);
    EXPECT_TRUE(IsWriting("rightObj"));
    Wait(0.1);
    EXPECT_FALSE(IsWriting("rightObj"));
}

TEST_F(StoryTest, SkipClosesTheDialogWhileALineIsWrittenOrAPictureGoesOut) {
    for (const double moment : {0.3, 0.2 + 0.3 + 7 * 0.02 + 0.1}) {
        Play();
        Wait(moment);
        // At 0.3 Monday is still being written, so skip lands in mid-line. At 0.74 it is complete,
        // and this tap starts the picture going out before skip.
        if (!IsWriting("narratorObj"))
            Tap("Dialog(Clone)");
        Tap("skipObj");
        Wait(0.35);
        EXPECT_FALSE(IsShown("Dialog(Clone)/rightObj")) << moment;
        Wait(0.25);
        EXPECT_TRUE(m_isDone) << moment;
        EXPECT_FALSE(IsOpen("Prefabs/Dialog")) << moment;
        // Cleared so that the second round cannot pass on the first round's callback.
        m_isDone = false;
    }
}

TEST_F(StoryTest, ThePlayGuideGivesTheButtonBackAndGoesWhenItIsTapped) {
    Wallet().gameLevel = 2;
    Wallet().gold = 1000;
    Single().storySection = 1;
    LoadScene("Main");
    WaitFor("Btn_OpenBuy(Clone)/btn_OpenBuy");
    Tap("Btn_OpenBuy(Clone)/btn_OpenBuy");
    Tap("BuyPanel(Clone)/btn_Buy");
    WaitFor("SelectPanel(Clone)/btn_OK");
    Tap("SelectPanel(Clone)/btn_OK");
    WaitFor("Dialog(Clone)/skipObj");
    Wait(0.3);
    Tap("Dialog(Clone)/skipObj");
    WaitFor("guide(Clone)/btn_Play");

    Tap("guide(Clone)/btn_Play");
    EXPECT_TRUE(IsOpen("Prefabs/StartLayer"));
    // The button was tapped under guide(Clone); finding it under MainPanel shows that it was
    // handed back.
    EXPECT_TRUE(IsShown("MainPanel/btn_Play"));
    EXPECT_FALSE(IsShown("guide(Clone)/guideNode"));
}

TEST_F(StoryTest, TheHomeScreensControlsGoWhileADialogPlaysAndComeBackWhenItCloses) {
    static constexpr std::string_view kControls[] = {"btn_Play", "btn_Home", "btn_SetHome", "mainBar",
                                                     "leftBar",  "rightBar", "btn_Setting", "topBtnBar"};
    const auto alphas = [this](float alpha) {
        for (const std::string_view control : kControls)
            EXPECT_FLOAT_EQ(NodeAt(fmt::format("MainPanel/{}", control)).alpha, alpha) << control;
    };
    Wallet().gameLevel = 12;
    Single().storySection = 4;
    LoadScene("Main");
    WaitFor("Dialog(Clone)/skipObj");
    Wait(0.3);
    alphas(0);
    Tap("Dialog(Clone)/skipObj");
    Wait(0.3);
    alphas(1);
}

TEST_F(StoryTest, APlayerWhoLeftDuringTheFirstDialogIsLedToTheSofaAgain) {
    LoadScene("Main");
    WaitFor("Dialog(Clone)/skipObj");
    // Restarting with the dialog still open leaves it unfinished; the next run must go to the
    // guide without replaying it.
    Restart();
    WaitFor("guide(Clone)/Btn_OpenBuy(Clone)/btn_OpenBuy");
    EXPECT_FALSE(IsOpen("Prefabs/Dialog"));
    EXPECT_EQ(TextOf("guide(Clone)/guideNode/guideTxt"), Translate("guide sofa1"));

    Tap("guide(Clone)/Btn_OpenBuy(Clone)/btn_OpenBuy");
    WaitFor("guide(Clone)/BuyPanel(Clone)/btn_Buy");
    Tap("BuyPanel(Clone)/btn_Buy");
    WaitFor("SelectPanel(Clone)/btn_OK");
    Tap("SelectPanel(Clone)/btn_OK");
    WaitFor("Dialog(Clone)/skipObj");
    EXPECT_EQ(Single().storySection, 2);
}

TEST_F(StoryTest, OnceARoomHasAStepTheSofaIsNotShownAgain) {
    Single().storySection = 1;
    LoadScene("Main");
    WaitFor("Btn_OpenBuy(Clone)/btn_OpenBuy");
    EXPECT_TRUE(IsShown("guide(Clone)/guideNode"));
    Tap("Btn_OpenBuy(Clone)/btn_OpenBuy");
    Tap("BuyPanel(Clone)/btn_Buy");
    WaitFor("SelectPanel(Clone)/btn_OK");
    Tap("SelectPanel(Clone)/btn_OK");
    WaitFor("Dialog(Clone)/skipObj");

    // Puts the story back to where the guide showed before, so that the bought step is the only
    // thing set up here to keep it away.
    Single().storySection = 1;
    LoadScene("Main");
    WaitFor("Btn_OpenBuy(Clone)/btn_OpenBuy");
    // Leaves the guide time to open; checked at once, its absence would prove nothing.
    Wait(1);
    EXPECT_FALSE(IsOpen("Prefabs/guide"));
}

}  // namespace
}  // namespace hearthside
