/*
 * Opens small templates and acts as a player would, tapping, dragging, scrolling and typing, then
 * checks which buttons were clicked, what the stage lists for drawing and how text is laid out.
 * Show connects the buttons to the shared list of clicks, which the tests compare with the names
 * they expect. The TextLayout tests need no stage: SquareFonts gives letters one width, so that
 * line breaks can be counted by hand.
 */
#include "engine/core/Strings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{640, 360};

class Widgets : public GameTest {
protected:
    /// Opens the template and notes the names of its buttons as they are clicked.
    Node& Show(std::string_view xml) {
        WriteResource("T.xml", xml);
        Node& root = *Open("T");
        // The buttons are found once, as the template opens; one added later would not be noted.
        for (const Ref<Button>& button : root.GetAll<Button>())
            button->clicked.Connect(root, [this, button] { clicks.push_back(button->GetNode().name); });
        return root;
    }

    std::vector<std::string> clicks;
};

TEST_F(Widgets, TheTopmostHitTakesTheClickAndItBubblesUp) {
    Node& root = Show(R"(<node>
        <image name="back" script="Button" size="900,600"><image size="50" at="-400,0"/></image>
        <image name="disc" script="Button" sprite="ui/round_teal" size="200" hitAlpha="0.1"/>
        <image name="off" script="Button" interactable="false" size="50" at="200,0"/>
        <image colour="clear" size="50" at="300,0"/>
        <image size="50" at="400,0" touchable="false"/>
        <image name="veil" size="900,100" at="0,200" holes="." holesPassTouches="true"><node size="60"/></image></node>)");
    // Offsets count y downwards, so -200 is up at the veil. (97, 97) is inside the disc's square
    // but 137 from its centre, beyond the round picture, so the touch goes to back. The disabled
    // button and the clear image keep their touches, while the untouchable image lets its own
    // through. At (0, -200) the hole of 60 in the veil passes the touch on; at (80, -200) the veil
    // keeps it.
    const std::pair<Vec2, std::string> cases[] = {{{-400, 0}, "back"}, {{0, 0}, "disc"}, {{97, 97}, "back"},
                                                  {{200, 0}, ""},      {{300, 0}, ""},   {{400, 0}, "back"},
                                                  {{0, -200}, "back"}, {{80, -200}, ""}};
    for (const auto& [offset, expected] : cases) {
        Tap(kMiddle + offset);
        EXPECT_EQ(fmt::format("{}", fmt::join(std::exchange(clicks, {}), " ")), expected)
            << offset.x << "," << offset.y;
    }

    // A window of another shape shows the same canvas between bars.
    root.Find("back")->SetSize({5000, 5000});
    // At 640 wide the canvas of 1280 by 720 is halved to 640 by 360, with bars of 180 above and
    // below. The tap at y = 100 falls in a bar and clicks nothing, although back is now larger
    // than the canvas.
    App().GetStage().SetWindowSize({640, 720});
    Tap(Vec2{320, 100});
    Tap(Vec2{320, 360});
    EXPECT_THAT(clicks, ElementsAre("disc"));
}

TEST_F(Widgets, AScrollViewTakesTheDragFromItsButtonsAndHidesWhatIsOutside) {
    ScrollView& view = *Show(R"(<scroll size="200,300">
        <node name="content" layout="column" fitChildren="true" anchor="top" pivot="top" size="200,0">
          <repeat count="10"><image name="row{i}" script="Button" size="200,100"/></repeat>
        </node></scroll>)")
                            .Get<ScrollView>();
    view.glides = false;
    EXPECT_FALSE(CanTap("row4"));
    Drag(kMiddle + Vec2{0, 100}, kMiddle - Vec2{0, 110});
    // Ten rows of 100 in a view of 300 leave 700 to scroll, and a drag of 210 is 0.3 of that. The
    // view then shows 210 to 510, which takes in row4 at 400 to 500.
    EXPECT_NEAR(view.Position(), 0.3, 0.01);
    Tap("row4");
    App().GetInput().Wheel(kMiddle, -100);
    EXPECT_FLOAT_EQ(view.Position(), 1);
    Tap("row9");
    // The drag began on row2, which gets no click for it.
    EXPECT_THAT(clicks, ElementsAre("row4", "row9"));
}

TEST_F(Widgets, TheStageListsWhatEachNodeDrawsAsTheNodesAboveAdjustAndClipIt) {
    Show(R"(<node>
        <node name="group" at="-400,0"><node><image size="100"/></node></node>
        <image script="Button" interactable="false" size="100"><text text="Hi"/></image>
        <scroll size="200,100" at="300,0"><node name="content" size="200,300"><image size="200,300"/></node></scroll>
        </node>)");
    DrawList list;
    App().GetStage().Draw(list);
    std::vector<DrawCommand> pictures;
    std::vector<DrawCommand> glyphs;
    // A command for a letter carries its code; a picture has 0 there.
    for (const DrawCommand& command : list.commands)
        (command.glyph.code != 0 ? glyphs : pictures).push_back(command);
    ASSERT_EQ(pictures.size(), 3U);
    EXPECT_EQ(glyphs.size(), 2U);
    const Rect window{{0, 0}, Vec2(list.windowSize)};
    EXPECT_EQ(pictures[0].clip, window);
    // The disabled button dims itself and its label.
    EXPECT_EQ(pictures[0].colour.r, 1);
    EXPECT_LT(pictures[1].colour.r, 1);
    for (const DrawCommand& glyph : glyphs)
        EXPECT_LT(glyph.colour.r, 1);
    // The scroll view shows what it holds only inside itself.
    EXPECT_NEAR(pictures[2].clip.Size().y, 100 * list.pixelsPerUnit, 1);
}

TEST_F(Widgets, TheStageListsABranchOnceAnythingInItDrawsWhereverThatWasMadeOrMovedTo) {
    Node& root = Show(R"(<node><node name="empty"><node name="deep"/></node>
        <node name="full"><image name="picture" size="10"/></node></node>)");
    const auto listed = [] {
        DrawList list;
        App().GetStage().Draw(list);
        return list.commands.size();
    };
    EXPECT_EQ(listed(), 1U);
    // A walk over what is shown still goes everywhere.
    bool isDeepShown = false;
    App().GetStage().ForEachShown([&](Node& node, const DrawState&) { isDeepShown |= node.name == "deep"; });
    EXPECT_TRUE(isDeepShown);
    // Each move takes what draws out of one branch and into another that held nothing to draw.
    root.Find("full")->SetSiblingIndex(0);
    EXPECT_EQ(listed(), 1U);
    Node& deep = *root.Find("empty/deep");
    deep.SetSize({10, 10});
    deep.Add<Image>();
    EXPECT_EQ(listed(), 2U);
    Node& fresh = root.AddChild("fresh");
    root.Find("full/picture")->SetParent(fresh);
    EXPECT_EQ(listed(), 2U);
    root.Find("full")->SetParent(deep);
    fresh.SetParent(*root.Find("empty/deep/full"));
    EXPECT_EQ(listed(), 2U);
    // The picture, by now in empty/deep/full/fresh, and the image on deep are both below this
    // node, so nothing that draws outlives it.
    root.Find("empty")->Destroy();
    RunFrames(1);
    EXPECT_EQ(listed(), 0U);
}

TEST_F(Widgets, ADropdownAndAnInputFieldTakeThePlayersChoice) {
    Node& root = Show(
        R"(<node><dropdown name="colours" options="red|sea green|blue"/><input text="20" longest="3" at="300,0"/></node>)");
    Tap("colours");
    Tap("option1");
    EXPECT_EQ(root.GetAll<Dropdown>()[0]->Value(), 1);
    EXPECT_FALSE(IsShown("option1"));
    Tap(kMiddle + Vec2{300, 0});
    // The first letter replaces the 20 that was there, the backspace takes out é whole although
    // UTF-8 gives it two bytes, and at three letters the field refuses the 4 and the 5.
    Type("1é\b2345");
    EXPECT_EQ(root.GetAll<InputField>()[0]->GetText(), "123");
}

/// Every letter is one em wide.
struct SquareFonts : Fonts {
    void SetLanguage(Language) override {}
    bool HasGlyph(char32_t) override { return true; }
    float Advance(char32_t, char32_t) override { return 1; }
};

std::string LinesOf(const TextLayout& layout) {
    std::u32string lines;
    for (const TextLayout::Letter& letter : layout.Letters()) {
        // The letter before is reached by stepping the address back, which needs the letters side
        // by side in memory. A non-empty lines means that there is one before.
        if (!lines.empty() && letter.pen.y != (&letter - 1)->pen.y)
            lines += '|';
        lines += letter.code;
    }
    return EncodeUtf8(lines);
}

TEST(TextLayout, BreaksBetweenWordsAndIdeographsAndShrinksRatherThanCutAWord) {
    SquareFonts fonts;
    const auto set = [&](std::string_view text) { return TextLayout(text, {{{0, 0}, {50, 40}}, 10}, fonts); };
    // Letters of size 10 in a box 50 wide make five to a line. The space at the break may hang
    // over the edge, as the first line is 60 wide with it.
    EXPECT_EQ(LinesOf(set("to be home")), "to be |home");
    // Five letters would end the line after 家 and begin the next with 。, so 家 moves down with it.
    EXPECT_EQ(LinesOf(set("ただいま家。帰る")), "ただいま|家。帰る");
    // The colour tag is taken out, while the b in angle brackets and the lone less-than sign are
    // set as letters.
    EXPECT_EQ(LinesOf(set("<color=#f00>a</color> <b> 1<2")), "a <b> |1<2");
    EXPECT_EQ(set("<size=20>a</size>b").Extent().Size().x, 30);

    // Eight letters would be 80 wide, so they shrink to about 5/8 of their size and the word stays
    // whole.
    const TextLayout shrunk = set("fireside");
    EXPECT_EQ(LinesOf(shrunk), "fireside");
    EXPECT_TRUE(shrunk.Fits());
    EXPECT_LE(shrunk.Extent().Size().x, 50.5);
    EXPECT_FALSE(set("mantelpiece clocks and candlesticks everywhere").Fits());
}

TEST(TextLayout, EvensOutTheLinesOfACentredTextRatherThanLeaveOneAlone) {
    SquareFonts fonts;
    const auto set = [&](std::string_view text, Align align) {
        return LinesOf(TextLayout(text, {{{0, 0}, {100, 40}}, 10, 1, align}, fonts));
    };
    // Ten letters fit a line. Filling it would split these 14 into 10 and 4, as Left does below;
    // Centre settles on 7 and 7.
    EXPECT_EQ(set("ただいま。お茶をいれましょう", Align::Centre), "ただいま。お茶|をいれましょう");
    EXPECT_EQ(set("ただいま。お茶をいれましょう", Align::Left), "ただいま。お茶をいれ|ましょう");
    EXPECT_EQ(set("home sweet home", Align::Centre), "home sweet |home");
    EXPECT_EQ(set("あと少し！\nもう一度", Align::Centre), "あと少し！\n|もう一度");
}

}  // namespace
}  // namespace hearthside
