/*
 * Writes small XML templates as resources, opens them on a canvas and checks what the engine
 * builds from them: expanded pieces and repeats, bound fields and handlers, reported faults, and
 * positions after a change of parent. Tally is a component registered by name, so that markup can
 * create it and call its Add. Faults gather in a list that TakeProblems hands over, so a test
 * raises them first and compares the reports afterwards.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Tally : public Component {
public:
    // Markup reaches the members through these names: total is set from an attribute, shown is
    // bound to a node, and a click can call Add.
    static void Describe(Schema& schema) {
        schema.Field("total", &Tally::total);
        schema.Field("shown", &Tally::shown);
        schema.Handler("Add", &Tally::Add);
    }
    void Add(int amount) { shown->SetNumber(total += amount); }

    int total = 0;
    Ref<Text> shown;
};

const Registration<Tally> kRegistration("Tally");

using Templates = GameTest;

TEST_F(Templates, PiecesAreWrittenOutAndACloneIsBoundToItsOwnNodes) {
    WriteResource("T.xml", R"x(
        <piece name="key" adds="1"><image name="key{adds}" size="50" click="Add({adds})"/></piece>
        <Tally total="10" layout="row">
          <text id="shown"/>
          <repeat from="2" count="2"><key adds="{i}"/></repeat>
        </Tally>)x");
    const Ref<Node> original = Open("T");
    Tap("key3");
    const Ref<Node> copy = original->CloneUnder(Canvas());
    // The clone carries the running total of 13, and its shown refers to its own text. This tap
    // lands on the copy, so that one reads 13 + 2 = 15 while the original keeps 13.
    Tap("key2");
    EXPECT_EQ(original->Get<Text>("shown")->GetText(), "13");
    EXPECT_EQ(copy->Get<Text>("shown")->GetText(), "15");
}

TEST_F(Templates, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<image sprite="no/such"/>)", "missing picture"},
        {R"(<node colour="red"/>)", "field \"colour\""},
        {R"(<node at="1,up"/>)", "not a number"},
        {R"(<image click="Nothing"/>)", "handler"},
        {R"(<Tally/>)", "unbound field"},
        {R"(<Tally shown="."/>)", "lacks the component"},
        {R"(<gizmo/>)", "no piece or component"},
        {R"(<clip name="c"><track node="ghost" x="0:0"/></clip>)", "ghost"},
        {R"(<include path="Nowhere"/>)", "missing template"},
        {R"(<node name=unquoted/>)", "attribute"},
        {R"(<repeat count="100000"><repeat count="100000"><node/></repeat></repeat>)", "more than 20000"},
        {R"(<repeat count="2147483647" from="2147483647"/>)", "more than 20000"},
    };
    int number = 0;
    for (const auto& [element, complaint] : cases) {
        const std::string path = fmt::format("T{}", ++number);
        WriteResource(path + ".xml", "<node>\n" + element + "\n</node>");
        Instantiate(path, EnsureCanvas());
        EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr(path + ".xml:2: "), HasSubstr(complaint))));
    }
}

TEST(TemplateLists, CountOutAShortRangeAndRefuseAnEndlessOne) {
    EXPECT_THAT(ListItems("n{8..10} x"), ElementsAre("n8", "n9", "n10", "x"));
    // The range ends on the largest int, so a counter stepped past its last value would overflow.
    EXPECT_THAT(ListItems("n{2147483646..2147483647}"), ElementsAre("n2147483646", "n2147483647"));
    for (const char* endless : {"n{0..2147483647}", "n{-2147483648..2147483647}"})
        EXPECT_THROW(ListItems(endless), TemplateError) << endless;
}

TEST_F(Templates, WhatIsMissingIsReportedOnceAndSkipped) {
    WriteResource("Loop.xml", R"(<node><include path="Loop"/></node>)");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Instantiate("Prefabs/None", EnsureCanvas()));
        EXPECT_FALSE(Instantiate("Loop", Canvas()));
        EXPECT_FALSE(LoadSprite("../settings"));
    }
    // Six failing calls leave three reports, because the second round repeats faults already told.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Prefabs/None"), HasSubstr("contains itself"),
                                            HasSubstr("missing picture")));
    EXPECT_FALSE(App().GetResources().OpenBundle("/settings.json"));
}

TEST_F(Templates, ReparentingKeepsPlaceAndSizeOnScreen) {
    WriteResource("T.xml", R"(<node anchor="fill">
        <node name="bar" anchor="top-left" at="100,-50" size="200,100" scale="0.5">
          <node name="knob" anchor="right" at="-20,0" size="40"/></node></node>)");
    const Ref<Node> root = Open("T");
    Node& knob = *root->Find("bar/knob");
    const Rect before = knob.ToWorld() * knob.Area();
    // On a canvas of 1280 by 720 the bar's centre is (-640 + 100, 360 - 50) = (-540, 310). The
    // knob lies 100 - 20 = 80 to its right, halved to 40 by the scale, which gives (-500, 310) and
    // a side of 20.
    EXPECT_EQ(before, (Rect{{-510, 300}, {-490, 320}}));
    knob.SetParent(*root);
    EXPECT_EQ(knob.ToWorld() * knob.Area(), before);
    // An index below 0 lands at 0, and an Ancestor count beyond the depth stops at the scene.
    knob.SetSiblingIndex(-5);
    EXPECT_EQ(root->Child(0)->name, "knob");
    EXPECT_EQ(&knob.Ancestor(9), &Scene());
}

}  // namespace
}  // namespace hearthside
