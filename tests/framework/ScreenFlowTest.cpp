/*
 * Drives the interface in a running test game and checks what is shown, heard or written after an
 * exact number of frames or seconds. Tests that need layouts or data of their own write them with
 * WriteResource before opening them. Time passes only as RunFrames and Wait let it, so a check
 * just before and one just after a moment pin that moment down. The tests cover popups, toasts,
 * scene covers, the guide, languages, sounds, pools, screenshots, log lines and the level's
 * difficulty.
 */
#include "engine/widgets/Text.h"
#include "framework/core/DebugMgr.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/effects/PoolObject.h"
#include "framework/language/LanguageMgr.h"
#include "framework/overlays/Guide.h"
#include "framework/overlays/Loading.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/Utils.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::ElementsAre;

class ScreenFlow : public GameTest {
protected:
    ScreenFlow() { EnsureCanvas(); }
};

TEST_F(ScreenFlow, TheQueueShowsOnePopupAtATimeAndOutlivesOneThatJustDies) {
    WriteResource("P.xml", R"(<popup script="Popup"/>)");
    std::vector<Ref<Node>> popups;
    for (int i = 0; i < 3; ++i)
        UIManager::Instance().AddUIList(popups.emplace_back(Instantiate("P", Canvas())));
    EXPECT_FALSE(popups[1]->IsActive());
    Raise(EventType::ON_NEXT_UI, popups[0]);
    EXPECT_TRUE(popups[1]->IsActive());
    EXPECT_FALSE(popups[2]->IsActive());
    // This popup goes without raising ON_NEXT_UI, so the queue has to notice by itself, or the
    // third would never show.
    popups[1]->Destroy();
    RunFrames(2);
    EXPECT_TRUE(popups[2]->IsActive());
}

TEST_F(ScreenFlow, AToastDropsThoseAskedForMeanwhileButNotAfterASceneChange) {
    Utils::showTxt("first");
    // At 1.4 seconds the first toast still blocks others, and at 1.5 it no longer does.
    Wait(1.4);
    Utils::showTip("dropped");
    EXPECT_THAT(Texts(), ElementsAre("first"));
    Wait(0.1);
    Utils::showTip("second");
    Wait(0.3);
    EXPECT_THAT(Texts(), ElementsAre("second"));
    // Only 0.3 seconds of the second toast have passed, so the third would be dropped if the block
    // outlived the scene.
    LoadScene("Logo");
    Utils::showTxt("third");
    Wait(0.3);
    EXPECT_EQ(TextOf("noadtxt(Clone)"), "third");
}

TEST_F(ScreenFlow, TheCoverLoadsTheSceneAfterHalfASecondAndTheNextCoverMatchesIt) {
    GoToScene("Logo");
    const Sprite logo = NodeAt("Loading(Clone)/logo").Get<Image>()->sprite;
    // Frames come at 60 a second: after 29 the scene is still the old one, and the 30th completes
    // the half second.
    RunFrames(29);
    EXPECT_NE(SceneName(), "Logo");
    RunFrames(1);
    EXPECT_EQ(SceneName(), "Logo");
    // A cover opened in the new scene must carry the same logo, or the picture would change in
    // mid-transition.
    Loading::Open()->Hide();
    EXPECT_EQ(NodeAt("Loading(Clone)/logo").Get<Image>()->sprite, logo);
    Wait(0.5);
    EXPECT_FALSE(IsOpen("Prefabs/Loading"));
}

TEST_F(ScreenFlow, TheGuideContinuesOnATapOnlyWhenItAsksForOne) {
    const Ref<Guide> guide = Guide::Open(Canvas());
    int continued = 0;
    guide->SetTxt("Look here", [&] { ++continued; });
    guide->Show(false, true);
    Tap("panel");
    EXPECT_EQ(continued, 0);
    guide->Show(true, true);
    Tap("panel");
    EXPECT_EQ(continued, 1);
    // The tap also closes the guide, which shows in the Ref turning false.
    EXPECT_FALSE(guide);
}

TEST_F(ScreenFlow, TheFirstRunTakesTheSystemsLanguageAndLabelsFollowAChange) {
    // The member outside the table must not spoil the file. A key that the table lacks leaves a
    // label with the text from its layout.
    WriteResource("data/韩语.json", R"({"t": {"ok": "확인"}, "ignored": 1})");
    WriteResource("data/德国.json", R"({"t": {"ok": "Gut"}})");
    WriteResource("T.xml", R"(<node><text key="ok"/><text key="unknown" text="authored"/></node>)");
    Machine().device.language = Language::Korean;
    Open("T");
    EXPECT_THAT(Texts(), ElementsAre("확인", "authored"));
    EXPECT_EQ(Single().languageId, 3);
    // Korean had the id 3 and German has 5. The labels already on screen must change without being
    // opened again.
    Single().languageId = 5;
    LanguageMgr::Instance().LoadLanguage();
    EXPECT_THAT(Texts(), ElementsAre("Gut", "authored"));
}

TEST_F(ScreenFlow, ASoundStartsAtMostOnceInATenthOfASecond) {
    // The limit holds for each sound by itself, so a match sound passes right after the button's.
    // The button is silent again at five frames, 0.083 seconds, and heard at six, 0.1 seconds. A
    // match number of 12 plays `match8`, and 0 adds no sound.
    PlayButtonSound();
    PlayMatchSound(12);
    PlayMatchSound(0);
    RunFrames(5);
    PlayButtonSound();
    RunFrames(1);
    PlayButtonSound();
    EXPECT_THAT(Sounds(), ElementsAre("button", "match8", "button"));
    // The preference is set before the restart, so the new process starts with sounds off.
    Prefs().Set("is_sound", 0);
    Restart();
    EXPECT_FALSE(AudioManager::Instance().PlaySound("button"));
}

TEST_F(ScreenFlow, APoolHandsOutNoMoreThanItsLimitAndReusesWhatComesBack) {
    WriteResource("Spark.xml", "<node/>");
    WriteResource("Pool.xml",
                  R"(<PoolObject resObj="Spark" RootTrans="." StartNum="1" KeepCount="2" MaxCount="2"/>)");
    PoolObject& pool = *Open("Pool")->Get<PoolObject>();
    RunFrames(1);
    const Ref<Node> first = pool.GetObject();
    EXPECT_TRUE(pool.GetObject());
    // Two objects are out, which is MaxCount, so the pool hands out an empty Ref instead of a
    // third.
    EXPECT_FALSE(pool.GetObject());
    pool.PutObject(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(pool.GetObject(), first);
    EXPECT_TRUE(first->IsActive());
}

TEST_F(ScreenFlow, AScreenshotIsWrittenWholeAndShownAsItsMiddleTwoToOne) {
    const Sprite shot = Utils::CaptureScreenshot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->size, Vec2(1280, 640));
    // The region is a fraction of the 720 rows. Keeping 640 of them leaves 80, half of them cut at
    // either edge, so it starts at row 40.
    EXPECT_NEAR(shot->region.min.y * 720, 40, 0.01);
    EXPECT_THAT(*ReadFile(DataFolder() / "Screenshot.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(ScreenFlow, ConsoleLinesKeepTheMarksByWhichTheConsoleSortsThem) {
    std::vector<std::string> lines;
    EventMgr::Instance().AddEventListener(
        EventType::DEBUG_ADD_LOG, &EnsureCanvas(),
        [&](const std::any& line) { lines.push_back(std::any_cast<std::string>(line)); });
    DebugMgr::Log("a");
    DebugMgr::LogWarning("b");
    DebugMgr::LogError("c");
    DebugMgr::LogException("d");
    // The lines below index the list and would read past its end if one were missing.
    ASSERT_EQ(lines.size(), 4);
    // The mark's place depends on what precedes it: index 1 in a plain line, 15 in a warning and
    // 12 in an error. An exception carries the error's mark. A change to the text before the mark
    // moves it and breaks the sorting.
    EXPECT_EQ(lines[0][1], 'L');
    EXPECT_EQ(lines[1][15], 'W');
    EXPECT_EQ(lines[2][12], 'E');
    EXPECT_EQ(lines[3][12], 'E');
    EXPECT_THAT(lines[1], testing::EndsWith("\nb</color>"));
}

TEST_F(ScreenFlow, TheDifficultyIsTheLevelFilesAndNormalPastTheLastLevel) {
    WriteResource(
        "maps/map7.txt",
        R"({"mode":0,"width":1,"height":2,"move":20,"difficulty":2,"targets":[{"type":8,"num":3}],)"
        R"("creators":[{"k":2,"v":5}],"boradData":[-2,0],"groundData":[8,8,12,2,32,42],"objBoxes":[],)"
        R"("objObstacles":[],"objCage":[],"objPaoPao":[],"objFloor":[],"objGrass":[],"objRubber":[],)"
        R"("objIce":[],"objTp":[],"objSetup":[]})");
    Globals().curLevel = 7;
    Utils::SetDifficulty();
    EXPECT_EQ(Globals().difficulty, 2);
    // No level file is written for this number, and the 2 from the level before must not linger.
    Globals().curLevel = Global::MaxLevel + 1;
    Utils::SetDifficulty();
    EXPECT_EQ(Globals().difficulty, 0);
}

}  // namespace
}  // namespace hearthside
