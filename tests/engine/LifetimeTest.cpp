/*
 * Pins down when components are created, started, arranged and destroyed, and what becomes of
 * timers, tweens, routines, signals and web requests once their owner is gone. Witness and
 * Arranger write what happens to them into the shared Diary, and the tests compare its lines in
 * order. Destroying a node only marks it: the object lives until the frame ends, which is why many
 * tests run a frame or wait before they look. TakeDiary empties the diary, so each comparison
 * covers just what happened since the last one.
 */
#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Button.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A singleton, so that components made by templates can reach it without being handed anything.
struct Diary : BaseSingleton<Diary> {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeDiary() {
    return std::exchange(Diary::Instance().lines, {});
}

// Puts the name of its node before each note, which tells parents and children apart in the diary.
class Witness : public Component {
public:
    // Makes Vanish known by name, so that a template can write click="Vanish".
    static void Describe(Schema& schema) { schema.Handler("Vanish", &Witness::Vanish); }

    void Note(std::string_view what) {
        Diary::Instance().lines.push_back(fmt::format("{} {}", GetNode().name, what));
    }
    void Vanish() { GetNode().Destroy(); }
    // Notes once before, between and after two waits, so the diary shows how far the routine came
    // before it was stopped.
    Routine Count() {
        Note("begins");
        co_await Seconds(1);
        Note("waited");
        co_await Until([] { return true; });
        Note("ends");
    }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
};

// Lets templates name the component, as an element or in a script attribute.
const Registration<Witness> kRegistration("Witness");

/// Notes each time that it is arranged.
class Arranger : public Component {
public:
    void Arrange() override { Diary::Instance().lines.push_back(GetNode().name + " arranged"); }
};

const Registration<Arranger> kArrangerRegistration("Arranger");

class Lifetime : public GameTest {
protected:
    Witness& NewWitness() {
        Witness& witness = EnsureCanvas().AddChild("w").Add<Witness>();
        // One frame gets create, enable and start over with, and their notes are then thrown away.
        // Tests begin with an empty diary.
        RunFrames(1);
        TakeDiary();
        return witness;
    }
};

TEST_F(Lifetime, CreationRunsAtOnceParentsFirstAndStartWaitsUntilShown) {
    WriteResource("T.xml", R"(<Witness><Witness name="hidden" active="false"/></Witness>)");
    const Ref<Node> root = Instantiate("T", EnsureCanvas());
    // Hidden nodes are created as well, but enabled only when shown. No start is noted yet, as
    // that waits for a frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("T(Clone) create", "hidden create", "T(Clone) enable"));
    RunFrames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("T(Clone) start"));
    root->Find("hidden")->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("hidden enable", "hidden start"));

    root->Destroy();
    // The reference still holds after Destroy, and goes dead only when the frame has ended.
    EXPECT_TRUE(root);
    RunFrames(1);
    EXPECT_FALSE(root);
    EXPECT_THAT(TakeDiary(), ElementsAre("T(Clone) destroy", "hidden destroy"));
}

TEST_F(Lifetime, TimedWorkGoesOnWhileHiddenAndEndsWithItsOwner) {
    for (const bool destroys : {false, true}) {
        Witness& witness = NewWitness();
        Signal<> signal;
        witness.After(0.5, [&] { witness.Note("timer"); });
        witness.Play(MoveBy(witness, {10, 0}, 0.7).Then([&] { witness.Note("tween"); }));
        witness.Run(witness.Count());
        signal.Connect(witness, [&] { witness.Note("heard"); });
        const Callback answer = witness.WhileAlive([&] { witness.Note("answered"); });
        destroys ? witness.Vanish() : SetActive(witness, false);
        // Two seconds outlast the timer at 0.5, the tween at 0.7 and the routine's wait of 1,
        // which gives the order of the notes below. "begins" comes even from a destroyed witness,
        // because Run goes on to the first wait at once.
        Wait(2);
        signal.Emit();
        answer();
        if (destroys)
            EXPECT_THAT(TakeDiary(), ElementsAre("w begins", "w destroy"));
        else
            EXPECT_THAT(TakeDiary(), ElementsAre("w begins", "w timer", "w tween", "w waited", "w ends",
                                                 "w heard", "w answered"));
    }
}

TEST_F(Lifetime, AnHttpAnswerIsDroppedWhenItsOwnerHasDied) {
    Witness& gone = NewWitness();
    Witness& staying = NewWitness();
    // What the request comes to doesn't matter here: the callback ignores the response and only
    // notes that it was called.
    for (Witness* witness : {&gone, &staying})
        App().HttpGet(witness, "http://127.0.0.1:1/", 1,
                      [witness](const HttpResponse&) { witness->Note("answered"); });
    gone.Vanish();
    // Ends the frame by hand, so the first owner is really gone before time passes in which an
    // answer could be handed out.
    App().GetStage().EndFrame();
    Wait(0.5);
    EXPECT_THAT(TakeDiary(), ElementsAre("w destroy", "w answered"));
}

TEST_F(Lifetime, ANodeMayDestroyItselfInItsOwnHandler) {
    WriteResource("T.xml", R"(<image script="Witness" size="100" click="Vanish"/>)");
    const Ref<Node> root = Open("T");
    int laterListeners = 0;
    // Connected after the handler from the template, so it runs when the node has already been
    // destroyed. It still counts once, since the object outlives the click.
    root->Get<Button>()->clicked.Connect(root, [&] { ++laterListeners; });
    Tap("T(Clone)");
    EXPECT_FALSE(root);
    EXPECT_EQ(laterListeners, 1);
}

TEST_F(Lifetime, ADispatchKeepsToTheListenersThatItStartedWith) {
    Witness& first = NewWitness();
    Witness& second = NewWitness();
    // A bare Object can be deleted on the spot, in the middle of a dispatch, while a node would
    // last until the end of the frame.
    auto mortal = std::make_unique<Object>();
    Signal<> signal;
    signal.Connect(first, [&] {
        signal.Disconnect(first);
        signal.Disconnect(second);
        signal.Connect(first, [&] { first.Note("added"); });
        mortal.reset();
    });
    signal.Connect(second, [&] { second.Note("removed"); });
    signal.Connect(*mortal, [&] { first.Note("dead"); });
    signal.Emit();
    // The second listener was disconnected during this dispatch but is still called, and the one
    // added meanwhile is not. The listener whose owner was deleted is skipped, though it was there
    // at the start.
    EXPECT_THAT(TakeDiary(), ElementsAre("w removed"));
    signal.Emit();
    EXPECT_THAT(TakeDiary(), ElementsAre("w added"));
}

TEST_F(Lifetime, ANodeDestroyedDuringADispatchHearsItOutAndThenNoMore) {
    Witness& speaker = NewWitness();
    const Ref<Witness> doomed = NewWitness();
    Signal<> signal;
    // Needed for the second Emit, when the reference is dead and using it would be a problem of
    // its own.
    signal.Connect(speaker, [&] {
        if (doomed)
            doomed->Vanish();
    });
    signal.Connect(*doomed, [&] { doomed->Note("heard"); });
    signal.Emit();
    RunFrames(1);
    signal.Emit();
    EXPECT_THAT(TakeDiary(), ElementsAre("w heard", "w destroy"));
}

TEST_F(Lifetime, ASceneLoadInMidTweenEndsTheScenesWorkButNotTheApplications) {
    Witness& witness = NewWitness();
    std::vector<std::string> calls;
    // Both tweens move the same witness for the same time. Only the owner that plays them differs,
    // and that decides which one survives the load at 0.2 seconds.
    Scene().Play(MoveTo(witness, {50, 0}, 0.5).Then([&] { calls.push_back("scene"); }));
    App().Play(ScaleTo(witness, 2, 0.5).Then([&] { calls.push_back("application"); }));
    Wait(0.2);
    LoadScene("Logo");
    Wait(0.5);
    EXPECT_THAT(calls, ElementsAre("application"));
}

TEST_F(Lifetime, ADeadReferenceIsAProblemThatSkipsOnlyItsOwnCallback) {
    const Ref<Witness> witness = NewWitness();
    witness->Vanish();
    int reached = 0;
    App().After(0.1, [&] {
        witness->Note("unreachable");
        reached += 10;
    });
    App().After(0.1, [&] { ++reached; });
    Wait(0.2);
    // The first callback stops at the dead reference, before it adds 10, and the second still
    // runs. A total of 11 would mean that the first had gone on.
    EXPECT_EQ(reached, 1);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("dead reference to a Witness")));
}

TEST_F(Lifetime, EveryShownArrangerIsArrangedWhereverItIsMadeOrMoved) {
    Node& canvas = EnsureCanvas();
    Node& left = canvas.AddChild("left");
    Node& right = canvas.AddChild("right");
    left.AddChild("a").Add<Arranger>();
    Node& b = left.AddChild("b").AddChild("b");
    b.Add<Witness>();
    b.Add<Arranger>();
    // Empties the diary first, so that notes made by creating or moving nodes don't mix with those
    // of the arranging.
    const auto arranged = [] {
        TakeDiary();
        App().GetStage().Arrange();
        return TakeDiary();
    };
    EXPECT_THAT(arranged(), ElementsAre("a arranged", "b arranged"));
    b.SetParent(right);
    EXPECT_THAT(arranged(), ElementsAre("a arranged", "b arranged"));
    // Arranging follows the order of the tree, so moving "right" to the front puts b before a.
    right.SetSiblingIndex(0);
    EXPECT_THAT(arranged(), ElementsAre("b arranged", "a arranged"));
    left.SetActive(false);
    EXPECT_THAT(arranged(), ElementsAre("b arranged"));
    left.SetActive(true);
    b.Destroy();
    RunFrames(1);
    EXPECT_THAT(arranged(), ElementsAre("a arranged"));
    // Copied, and made from a template.
    left.CloneUnder(right);
    WriteResource("T.xml", R"(<node><Arranger name="t"/></node>)");
    Instantiate("T", right);
    // "right" still comes first, with the copied a and then t from the template. The original a
    // under "left" follows.
    EXPECT_THAT(arranged(), ElementsAre("a arranged", "t arranged", "a arranged"));
}

TEST_F(Lifetime, SingletonsStartAfreshWithEachApplication) {
    Diary::Instance().lines.push_back("old");
    Restart();
    EXPECT_THAT(TakeDiary(), IsEmpty());
}

}  // namespace
}  // namespace hearthside
