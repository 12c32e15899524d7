/*
 * Tests the in-game log console by writing through DebugMgr and pressing the console's own
 * buttons. The fixture starts a developer's run, opens the console unfolded and clears it, so each
 * test counts from zero lines. Two views are compared throughout: Lines gives what the console
 * holds for a filter, and Rows what is drawn on the screen. The fold state is shared through the
 * DEBUG_INFO preference, where 1 means folded.
 */
#include "editor/InfoText.h"
#include "engine/Application.h"
#include "framework/core/DebugMgr.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Filter = InfoText::Filter;

Options Developer() {
    Options options;
    options.isDev = true;
    return options;
}

class InfoTextTest : public GameTest {
protected:
    // The options go to the base class because the run must already be a developer's when the
    // console opens.
    InfoTextTest() : GameTest(Developer()) {
        EnsureCanvas();
        Open("InfoText");
        Wait(0.1);
        // The services have logged their start.
        Prefs().Set("DEBUG_INFO", 0);
        // The button can be tapped only while the panel is unfolded, hence the preference set just
        // before.
        Tap("InfoText/panel/clear");
    }

    // Must not be called in a run without the developer option, where Instance() gives null.
    InfoText& Console() const { return *InfoText::Instance(); }

    /// The lines that the list shows now, top first.
    static std::vector<std::string> Rows() {
        // Collects from the labels in sight, so a folded console gives an empty list even when it
        // holds lines.
        std::vector<std::string> rows;
        for (const sight::Label& label : sight::Labels()) {
            if (label.path.find("content/row") != std::string::npos)
                rows.push_back(label.text);
        }
        return rows;
    }

    void Unfold() {
        // The button flips the state, so pressing it unasked would fold a console that is already
        // open.
        if (Console().IsCollapsed())
            Tap("InfoText/toggle");
    }

    void Choose(Filter filter) {
        // Indexed by the value of Filter, so both must keep the same order: Warnings is 2 and
        // gives "InfoText/panel/warnings". A value past the end makes at() throw.
        static constexpr std::array<std::string_view, 4> kButtons{"all", "logs", "warnings", "errors"};
        Tap(fmt::format("InfoText/panel/{}", kButtons.at(static_cast<std::size_t>(filter))));
    }
};

TEST_F(InfoTextTest, FilesEachLineUnderItsKindByTheLettersThatTheLogGivesIt) {
    struct Case {
        void (*write)(std::string_view);
        Filter kind;
    };
    const Case cases[] = {{DebugMgr::Log, Filter::Logs},
                          {DebugMgr::LogWarning, Filter::Warnings},
                          {DebugMgr::LogError, Filter::Errors},
                          {DebugMgr::LogException, Filter::Errors}};
    // All four lines carry the same text, so they can be told apart only by the prefix that the
    // log adds.
    for (const Case& line : cases)
        line.write("激励视频加载成功！");
    EXPECT_EQ(Console().Lines(Filter::All).size(), 4);
    EXPECT_EQ(Console().Lines(Filter::Logs).size(), 1);
    EXPECT_EQ(Console().Lines(Filter::Warnings).size(), 1);
    EXPECT_EQ(Console().Lines(Filter::Errors).size(), 2);
    EXPECT_TRUE(Console().Lines(Filter::Warnings)[0].starts_with("<color=yellow>[Warning]"));
    // Index 1 because lines stay in the order they came: the error was written first, the
    // exception second.
    EXPECT_TRUE(Console().Lines(Filter::Errors)[1].starts_with("<color=red>[Exception]"));

    // A line of no kind, however short, is listed among all of them only.
    for (const char* odd : {"", "x", "<color=blue>[Note]2024-03-07 09:05:01\nhello</color>"})
        Console().AddLog(odd);
    // The 4 logged lines and 3 odd ones make 7, while the three kinds together still hold 1 + 1 +
    // 2 = 4.
    EXPECT_EQ(Console().Lines(Filter::All).size(), 7);
    EXPECT_EQ(Console().Lines(Filter::Logs).size() + Console().Lines(Filter::Warnings).size() +
                  Console().Lines(Filter::Errors).size(),
              4);
}

TEST_F(InfoTextTest, FoldedItIsOnlyItsButtonAndOpenedAThirdOfTheScreen) {
    Prefs().Set("DEBUG_INFO", 1);
    // Written while folded: it must be kept and appear as the one row once the panel opens.
    DebugMgr::Log("hello");
    EXPECT_EQ(TextOf("InfoText/toggle/Text"), "显示Log");
    EXPECT_FALSE(IsShown("InfoText/panel"));
    EXPECT_FLOAT_EQ(NodeAt("InfoText").Size().x, 260);
    EXPECT_THAT(Rows(), IsEmpty());

    Tap("InfoText/toggle");
    EXPECT_EQ(Prefs().GetInt("DEBUG_INFO"), 0);
    EXPECT_EQ(TextOf("InfoText/toggle/Text"), "隐藏Log");
    // A third of 1280 is 426.67, rounded down to 426.
    EXPECT_FLOAT_EQ(NodeAt("InfoText").Size().x, std::floor(1280.0F / 3));
    EXPECT_TRUE(CanTap("InfoText/panel/clear"));
    EXPECT_EQ(Rows().size(), 1);

    Tap("InfoText/toggle");
    EXPECT_EQ(Prefs().GetInt("DEBUG_INFO"), 1);
    EXPECT_FALSE(IsShown("InfoText/panel"));
}

TEST_F(InfoTextTest, AFilterListsItsKindAndClearingEmptiesEveryView) {
    Unfold();
    DebugMgr::Log("one");
    DebugMgr::LogWarning("two");
    DebugMgr::LogError("three");
    EXPECT_EQ(Rows().size(), 3);
    Choose(Filter::Warnings);
    EXPECT_EQ(Console().Selected(), Filter::Warnings);
    EXPECT_THAT(Rows(), ElementsAre(Console().Lines(Filter::Warnings)[0]));
    Choose(Filter::Logs);
    EXPECT_THAT(Rows(), ElementsAre(Console().Lines(Filter::Logs)[0]));

    // Pressed while Logs is selected, yet the other filters must be emptied too.
    Tap("InfoText/panel/clear");
    for (const Filter filter : {Filter::All, Filter::Logs, Filter::Warnings, Filter::Errors})
        EXPECT_THAT(Console().Lines(filter), IsEmpty());
    EXPECT_THAT(Rows(), IsEmpty());
    Choose(Filter::All);
    DebugMgr::Log("four");
    EXPECT_THAT(Rows(), ElementsAre(Console().Lines(Filter::All)[0]));
}

TEST_F(InfoTextTest, TenThousandLinesDrawOnlyTheRowsInSightAndNewOnesBringTheListToItsEnd) {
    Unfold();
    constexpr int kLines = 10000;
    for (int i = 1; i <= kLines; ++i)
        DebugMgr::LogWarning(fmt::format("line {}", i));
    std::vector<std::string> rows = Rows();
    ASSERT_FALSE(rows.empty());
    // Rows counts labels in sight; the child count below also rules out nodes made for lines that
    // are scrolled away.
    EXPECT_LT(rows.size(), 20);
    EXPECT_TRUE(rows.back().ends_with("line 10000</color>"));
    EXPECT_LT(NodeAt("InfoText/panel/list/content").ChildCount(), 20);

    // Scrolled to the top it shows the first lines; a new line brings the list back to its end.
    NodeAt("InfoText/panel/list").Get<ScrollView>()->SetPosition(0);
    rows = Rows();
    EXPECT_TRUE(rows.front().ends_with("line 1</color>"));
    DebugMgr::LogWarning("line 10001");
    EXPECT_TRUE(Rows().back().ends_with("line 10001</color>"));

    // The other views keep where they were.
    NodeAt("InfoText/panel/list").Get<ScrollView>()->SetPosition(0);
    Choose(Filter::Warnings);
    NodeAt("InfoText/panel/list").Get<ScrollView>()->SetPosition(0);
    DebugMgr::LogWarning("line 10002");
    EXPECT_TRUE(Rows().front().ends_with("line 1</color>"));
}

TEST_F(InfoTextTest, OneConsoleOutlivesSceneLoadsAndOnlyInADevelopersRun) {
    DebugMgr::Log("before");
    LoadScene("Start");
    Wait(1);
    ASSERT_TRUE(InfoText::Instance());
    ASSERT_FALSE(Console().Lines(Filter::All).empty());
    // Still the first line, so the load neither cleared the console nor replaced it with a new
    // one.
    EXPECT_TRUE(Console().Lines(Filter::All)[0].ends_with("before"));
    EXPECT_EQ(std::ranges::count(sight::OpenTemplates(), "InfoText"), 1);
    EXPECT_EQ(InfoText::Show(), InfoText::Instance());

    // Default options leave out the developer flag, so the same opening steps as in the fixture
    // must now produce no console.
    Restart(Options{});
    EnsureCanvas();
    Open("InfoText");
    Wait(0.1);
    EXPECT_FALSE(InfoText::Instance());
    EXPECT_FALSE(IsShown("InfoText"));
}

}  // namespace
}  // namespace hearthside
