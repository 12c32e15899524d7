#include "support/TextBoard.h"

namespace hearthside {
namespace {

struct Fall {
    std::vector<Cell> path;
    int round;
    double seconds;
};

TEST(PieceFall, TakesItsTimeFromTheStepsOfItsPath) {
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
        if (fall.path.empty()) {
            EXPECT_FALSE(box.m_moving);
            continue;
        }
        EXPECT_TRUE(box.m_moving);
        level.Wait(seconds - 1.0 / 60);
        EXPECT_TRUE(box.m_moving);
        level.Wait(2.0 / 60);
        EXPECT_FALSE(box.m_moving);
        EXPECT_EQ(box.m_round, 0);
        EXPECT_THAT(level.Sounds(), testing::Contains("m_drop"));
        // The bounce ends where the path does.
        level.Wait(0.35);
        Cell moved{};
        for (const Cell step : fall.path)
            moved = moved + step;
        const Vec2 end = box.GetNode().LocalPosition();
        EXPECT_NEAR(end.x - start.x, 80.0F * static_cast<float>(moved.x), 0.01);
        EXPECT_NEAR(end.y - start.y, 80.0F * static_cast<float>(moved.y), 0.01);
        box.GetNode().SetLocalPosition(start);
    }
}

TEST(PieceFall, ShowsANewPieceAsItStartsToFallAndFadesItIn) {
    TextBoard level{"1 2 1"};
    BaseBox& box = *level.Box({1, 0});
    box.GetNode().SetActive(false);
    box.m_texture->colour.a = 0;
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
    box.arrayOfPoint = {{0, -3}};
    box.Move();
    level.Wait(0.1);
    box.StopMove();
    EXPECT_FALSE(box.m_moving);
    const Vec2 stopped = box.GetNode().LocalPosition();
    level.Wait(0.5);
    EXPECT_EQ(box.GetNode().LocalPosition(), stopped);
}

}  // namespace
}  // namespace hearthside
