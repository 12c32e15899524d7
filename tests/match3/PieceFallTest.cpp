/*
 * Checks how a piece's picture follows the path that the board has planned for it. Most of the
 * tests write the path straight into a box, call Move and compare its returned time, its moving
 * flag and its position with the clock. The last one makes a real match and watches the clip of a
 * new piece as it enters from above the board.
 */
#include "support/TextBoard.h"

namespace hearthside {
namespace {

struct Fall {
    // Steps relative to the cell before, not positions; {0, 0} is a wait of one slot.
    std::vector<Cell> path;
    int round;
    // The time that Move must return, without the bounce after landing.
    double seconds;
};

TEST(PieceFall, TakesItsTimeFromTheStepsOfItsPath) {
    // A first step down takes 0.18 s and the next one 0.0765 s, so two make 0.2565 s. In the
    // fourth case the round of 3 adds 0.06 s, the two waits take 0.18 s and the step another 0.18
    // s.
    const Fall falls[] = {
        {{{0, -1}}, 0, 0.18},
        {{{0, -1}, {0, -1}}, 0, 0.2565},
        // Over a hole that pieces pass through.
        {{{0, -2}}, 0, 0.27},
        {{{0, 0}, {0, 0}, {0, -1}}, 3, 0.06 + 0.18 + 0.18},
        // A run after a slide steps at 0.1 s, from nothing when a run came before the slide.
        {{{1, -1}, {0, -1}}, 0, 0.12 + 0.09 + 0.1},
        {{{0, -1}, {-1, -1}, {0, -1}}, 0, 0.18 + 0.12 + 0.1},
        // A teleport jump sinks and drops at the step time.
        {{{0, -1}, {3, 2}}, 0, 0.18 + 2 * 0.0765},
        {{}, 2, 0},
    };
    TextBoard level{"1 2 1"};
    BaseBox& box = *level.Box({1, 0});
    for (const Fall& fall : falls) {
        SCOPED_TRACE(testing::PrintToString(fall.seconds));
        box.arrayOfPoint = fall.path;
        box.m_round = fall.round;
        const Vec2 start = box.GetNode().LocalPosition();
        const double seconds = box.Move();
        EXPECT_NEAR(seconds, fall.seconds, 1e-9);
        EXPECT_TRUE(box.arrayOfPoint.empty());
        // An empty path takes no time whatever the round is, and the box never counts as moving.
        if (fall.path.empty()) {
            EXPECT_FALSE(box.m_moving);
            continue;
        }
        EXPECT_TRUE(box.m_moving);
        // One frame short of the returned time the piece still moves, and one frame past it no
        // longer does, so the real landing is held to within a frame of the promise.
        level.Wait(seconds - 1.0 / 60);
        EXPECT_TRUE(box.m_moving);
        level.Wait(2.0 / 60);
        EXPECT_FALSE(box.m_moving);
        EXPECT_EQ(box.m_round, 0);
        EXPECT_THAT(level.Sounds(), testing::Contains("m_drop"));
        // The bounce ends where the path does.
        level.Wait(0.35);
        // The steps add up to the whole shift at 80 units a cell: {0, -1} and {3, 2} give {3, 1},
        // so 240 across and 80 up.
        Cell moved{};
        for (const Cell step : fall.path)
            moved = moved + step;
        const Vec2 end = box.GetNode().LocalPosition();
        EXPECT_NEAR(end.x - start.x, 80.0F * static_cast<float>(moved.x), 0.01);
        EXPECT_NEAR(end.y - start.y, 80.0F * static_cast<float>(moved.y), 0.01);
        // One box serves all the cases, so it goes back to its place before the next path.
        box.GetNode().SetLocalPosition(start);
    }
}

TEST(PieceFall, ShowsANewPieceAsItStartsToFallAndFadesItIn) {
    TextBoard level{"1 2 1"};
    BaseBox& box = *level.Box({1, 0});
    box.GetNode().SetActive(false);
    box.m_texture->colour.a = 0;
    // The two waits last 0.18 s, so the piece is still hidden at 0.15 s, shown at 0.2 s and opaque
    // by 0.4 s.
    box.arrayOfPoint = {{0, 0}, {0, 0}, {0, -1}};
    box.Move();
    level.Wait(0.15);
    EXPECT_FALSE(box.GetNode().IsActive());
    level.Wait(0.05);
    EXPECT_TRUE(box.GetNode().IsActive());
    level.Wait(0.2);
    EXPECT_FLOAT_EQ(box.m_texture->colour.a, 1);
}

TEST(PieceFall, StopsWhereItIsWhenStopped) {
    TextBoard level{"1 2 1"};
    BaseBox& box = *level.Box({1, 0});
    // A single step over three cells, so 0.1 s is well before its end.
    box.arrayOfPoint = {{0, -3}};
    box.Move();
    level.Wait(0.1);
    box.StopMove();
    EXPECT_FALSE(box.m_moving);
    const Vec2 stopped = box.GetNode().LocalPosition();
    level.Wait(0.5);
    EXPECT_EQ(box.GetNode().LocalPosition(), stopped);
}

/// Where the node and all below it may be drawn now, in window pixels, y down.
Rect ClipOf(const Node& node) {
    // Keeps this initial value if the node is not drawn, so callers should ask about shown nodes.
    Rect clip{};
    App().GetStage().ForEachShown([&](const Node& shown, const DrawState& state) {
        if (&shown == &node)
            clip = state.clip;
    });
    return clip;
}

TEST(PieceFall, ANewPieceIsSeenOnlyBelowTheTopOfTheCellItEnters) {
    TextBoard level{"1 2 1", "5 1 5", "3 4 3"};
    const Cell top{1, 2};
    const Transform toWindow = App().GetStage().WorldToWindow() * level.Control().GetNode().ToWorld();
    // 40 units is half a cell, which makes this the upper border of the top cell in window pixels,
    // where a smaller y is higher.
    const float edge = (toWindow * (level.Control().GetPoint(top) + Vec2{0, 40})).y;
    // Lifts the middle 1 into the top row, which becomes 1 1 1.
    level.StartSwipe({1, 1}, Direction::Up);

    // The top row goes, and new pieces fall in from above the board.
    bool sawOneAbove = false;
    for (int frame = 0; frame < 120 && !sawOneAbove; ++frame) {
        level.RunFrames(1);
        const Ref<BaseBox> box = level.Box(top);
        if (!box || !box->m_moving || !box->GetNode().IsShown())
            continue;
        const Node& picture = box->m_texture->GetNode();
        const float pictureTop =
            (App().GetStage().WorldToWindow() * (picture.ToWorld() * picture.Area())).min.y;
        // The picture is already wholly below the border, so this frame would prove nothing about
        // the clip.
        if (pictureTop >= edge)
            continue;
        sawOneAbove = true;
        EXPECT_GE(ClipOf(picture).min.y, edge - 0.5F);
    }
    EXPECT_TRUE(sawOneAbove);

    level.Settle();
    const Node& landed = level.Box(top)->m_texture->GetNode();
    // Once landed the piece is no longer cut at the border: its clip reaches more than 40 pixels
    // above it.
    EXPECT_LT(ClipOf(landed).min.y, edge - 40);
}

}  // namespace
}  // namespace hearthside
