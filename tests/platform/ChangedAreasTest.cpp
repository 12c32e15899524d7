/*
 * Feeds changed rectangles to ChangedAreas and checks the list that Cover gives back. What was
 * added inside the window must stay covered, the rectangles must stay few and small, and nothing
 * visible must give no rectangle. IsCovered checks coverage pixel by pixel and AreaOf measures
 * waste, so the tests leave open which rectangles are chosen.
 */
#include <gmock/gmock.h>

#include "platform/video/ChangedAreas.h"

namespace hearthside {
namespace {

const glm::ivec2 kWindow{1280, 720};

// Where two rectangles overlap, the overlap counts twice, so wasteful covers score worse.
float AreaOf(const std::vector<Rect>& rects) {
    float area = 0;
    for (const Rect& rect : rects)
        area += rect.Size().x * rect.Size().y;
    return area;
}

/// Whether every pixel of `area` lies in one of the rectangles.
bool IsCovered(const Rect& area, const std::vector<Rect>& rects) {
    // Rounding down makes a pixel that the area only partly touches count as well: an area from x
    // 1200.5 starts with pixel 1200.
    for (float y = std::floor(area.min.y); y < area.max.y; ++y) {
        for (float x = std::floor(area.min.x); x < area.max.x; ++x) {
            if (std::ranges::none_of(rects, [&](const Rect& rect) {
                    return rect.Contains({x + 0.5F, y + 0.5F});
                }))
                return false;
        }
    }
    return true;
}

TEST(ChangedAreas, SmallChangesFarApartStayApartAndCloseOnesShareARectangle) {
    ChangedAreas changed(kWindow);
    const Rect topLeft{{20, 20}, {40, 36}};
    const Rect nextToIt{{44, 22}, {60, 38}};
    const Rect bottomRight{{1200.5F, 650}, {1230, 700.5F}};
    for (const Rect& area : {topLeft, nextToIt, bottomRight})
        changed.Add(area);
    const std::vector<Rect> cover = changed.Cover();

    // Joined snugly, the first two make a box of 40 by 18, and the third rounds out to 30 by 51:
    // 720 + 1530 = 2250 pixels.
    ASSERT_EQ(cover.size(), 2U);
    for (const Rect& area : {topLeft, nextToIt, bottomRight})
        EXPECT_TRUE(IsCovered(area, cover));
    // Far less than the one box around them all, which would span the window.
    EXPECT_LT(AreaOf(cover), 6000);
    for (const Rect& rect : cover) {
        EXPECT_EQ(rect.min, glm::floor(rect.min));
        EXPECT_EQ(rect.max, glm::floor(rect.max));
    }
}

TEST(ChangedAreas, ManyScatteredChangesAreCoveredByFewRectanglesInsideTheWindow) {
    std::vector<Rect> added;
    for (int i = 0; i < 300; ++i) {
        // Spreads the corners over x from -10 to 1289 and y from -10 to 729, so some areas hang
        // over the window's edges. For i = 4 the corner is (278, 94).
        const Vec2 at{static_cast<float>((i * 397) % 1300) - 10, static_cast<float>((i * 211) % 740) - 10};
        added.push_back({at, at + Vec2{12, 9}});
    }
    // More rectangles may cover fewer pixels, never more; and of confetti, fewer.
    float fewerCover = 0;
    for (const std::size_t most : {std::size_t{16}, std::size_t{40}}) {
        SCOPED_TRACE(most);
        ChangedAreas changed(kWindow, most);
        for (const Rect& area : added)
            changed.Add(area);
        const std::vector<Rect> cover = changed.Cover();

        EXPECT_LE(cover.size(), most);
        for (const Rect& area : added)
            EXPECT_TRUE(IsCovered(area.Intersection({{0, 0}, kWindow}), cover));
        for (const Rect& rect : cover) {
            EXPECT_GE(rect.min.x, 0);
            EXPECT_GE(rect.min.y, 0);
            EXPECT_LE(rect.max.x, kWindow.x);
            EXPECT_LE(rect.max.y, kWindow.y);
        }
        // The first pass, with 16 rectangles, has nothing to compare with, so the smaller limit
        // must come first.
        if (fewerCover > 0) {
            EXPECT_LE(AreaOf(cover), fewerCover);
        }
        fewerCover = AreaOf(cover);
    }
    std::array<float, 2> confettiCover{};
    for (const std::size_t most : {std::size_t{16}, std::size_t{40}}) {
        ChangedAreas changed(kWindow, most);
        for (std::size_t i = 0; i < 60; ++i)
            changed.Add(added[i]);
        // The comparison serves as the index: 0 for a limit of 16, 1 for 40.
        confettiCover[most == 40] = AreaOf(changed.Cover());
    }
    EXPECT_LT(confettiCover[1], confettiCover[0] * 0.8F);
}

TEST(ChangedAreas, NothingOrNothingVisibleNeedsNoRectangle) {
    ChangedAreas changed(kWindow);
    EXPECT_TRUE(changed.Cover().empty());
    // One area has no width, and the next begins at x 1300, right of the window's last column.
    changed.Add({{10, 10}, {10, 50}});
    changed.Add({{1300, 10}, {1400, 50}});
    EXPECT_TRUE(changed.Cover().empty());
}

}  // namespace
}  // namespace hearthside
