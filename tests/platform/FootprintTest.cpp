/*
 * Paints bitmaps of known shapes and checks the footprints made from them: the rectangles and the
 * outline that a quad may be cut down to. The first tests hold each footprint against every pixel,
 * so that nothing a filtered sample could read is left out while holes and corners are. The later
 * ones pass parts to Quad::Triangulate and check that the corners keep the whole quad's texture
 * mapping, stay within the clip and meet exactly. Parts and outlines are in fractions of the
 * bitmap, from 0 to 1, so pixel positions are divided by the side before they are compared.
 */
#include <functional>

#include <glm/mat2x2.hpp>
#include <gmock/gmock.h>

#include "platform/video/Bitmap.h"
#include "platform/video/Quad.h"

namespace hearthside {
namespace {

using Alpha = std::function<std::uint8_t(int x, int y)>;

Bitmap Paint(int side, const Alpha& alphaAt) {
    // The colour is the same everywhere and only alpha varies, as the footprints are checked by
    // alpha alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, Bitmap::kFormat));
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            pixels[y * side + x] = std::uint32_t{alphaAt(x, y)} << 24 | 0xFFCC88;
    }
    return Bitmap(surface);
}

Alpha Ring(int side, float outer, float inner) {
    return [=](int x, int y) -> std::uint8_t {
        const float distance = glm::distance(Vec2(x, y) + 0.5F, Vec2(side) / 2.0F);
        // With an alpha of 200 the ring holds colour but has no opaque pixel.
        return distance < outer && distance > inner ? 200 : 0;
    };
}

// Points on an edge do not count as inside, not even on one that two parts share. Callers
// therefore test points slightly off the whole pixels.
bool IsInside(const std::vector<Rect>& parts, Vec2 point) {
    return std::ranges::any_of(parts, [&](const Rect& part) {
        return point.x > part.min.x && point.x < part.max.x && point.y > part.min.y && point.y < part.max.y;
    });
}

/// Inside a convex polygon, or on its edge, whichever way round it goes.
bool IsInside(const std::vector<Vec2>& polygon, Vec2 point) {
    bool isLeft = false;
    bool isRight = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        const Vec2 toPoint = point - polygon[i];
        // The sign tells on which side of the edge the point lies. A point inside a convex polygon
        // has the same side for each edge, so finding both signs means that it is outside. The
        // small tolerance lets points on an edge pass.
        const float cross = edge.x * toPoint.y - edge.y * toPoint.x;
        isLeft |= cross > 1e-5F;
        isRight |= cross < -1e-5F;
    }
    return !(isLeft && isRight);
}

float AreaOf(const std::vector<Vec2>& polygon) {
    // Sums the cross products of neighbouring corners, which gives twice the area, negative for
    // one direction of turning. The unit square sums to 2 or -2 and so has an area of 1.
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

TEST(FootprintTest, LeavesOutOnlyWhatNoFilteredSampleReads) {
    constexpr int kSide = 96;
    // Later checks pick shapes by position, 2 for the speck, 3 for the bars and the last for the
    // disc, so a new shape must not shift them.
    const std::vector<std::pair<std::string, Alpha>> shapes{
        {"a ring", Ring(kSide, 46, 28)},
        {"a stroke from corner to corner",
         [](int x, int y) -> std::uint8_t { return std::abs(x - y) < 4 ? 255 : 0; }},
        {"a speck in a corner", [](int x, int y) -> std::uint8_t { return x >= 90 && y < 3 ? 9 : 0; }},
        {"two bars far apart", [](int x, int) -> std::uint8_t { return x < 10 || x >= 86 ? 128 : 0; }},
        {"a disc with a soft edge",
         [](int x, int y) -> std::uint8_t {
             const float distance = glm::distance(Vec2(x, y) + 0.5F, Vec2(kSide) / 2.0F);
             return distance < 36 ? 255 : distance < 47 ? 100 : 0;
         }},
    };
    for (const auto& [name, alphaAt] : shapes) {
        const Bitmap bitmap = Paint(kSide, alphaAt);
        const Footprints footprints = bitmap.FootprintsOf();
        ASSERT_FALSE(footprints.upright.parts.empty()) << name;
        // The outline, as the parts, holds all that a sample of colour may fall in.
        for (int y = 0; y < kSide && !footprints.outline.empty(); ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (bitmap.AlphaAt(x, y) == 0)
                    continue;
                // Filtering blends in a pixel when the sample lies less than one pixel from its
                // centre. For pixel (10, 20) that reaches from 9.5 to 11.5 across, and the points
                // tried are 9.51 and 11.49. The outline is convex, so holding these four corners
                // means holding all between them.
                for (const Vec2 offset :
                     {Vec2{-0.49F, -0.49F}, Vec2{1.49F, -0.49F}, Vec2{-0.49F, 1.49F}, Vec2{1.49F, 1.49F}}) {
                    // The quad ends at the bitmap's edge, so points beyond it are moved back onto
                    // it.
                    const Vec2 point = glm::clamp(Vec2(x, y) + offset, 0.0F, float{kSide});
                    ASSERT_TRUE(IsInside(footprints.outline, point / float{kSide}))
                        << name << ": the pixel at " << x << "," << y << " is outside the outline";
                }
            }
        }
        // Those of an upright quad, and the cells of a turned one where the bitmap's edge is clear.
        for (const auto& [parts, opaqueFrom, share, opaqueShare, ink] :
             {footprints.upright, footprints.turned}) {
            // The turned parts may be missing, as they are for the disc; the upright ones were
            // required above.
            if (parts.empty())
                continue;
            // What an opaque part's samples read is opaque throughout.
            for (std::size_t i = opaqueFrom; i < parts.size(); ++i) {
                // Widens the part by a pixel on each side for what filtering reads there. A part
                // from 0.25 to 0.5 covers pixels 24 to 47, and 23 to 48 are checked.
                const glm::ivec2 from = glm::max(glm::ivec2(parts[i].min * float{kSide}) - 1, 0);
                const glm::ivec2 to = glm::min(glm::ivec2(parts[i].max * float{kSide}) + 1, kSide);
                for (int y = from.y; y < to.y; ++y) {
                    for (int x = from.x; x < to.x; ++x)
                        ASSERT_EQ(bitmap.AlphaAt(x, y), 255)
                            << name << ": an opaque part reads " << x << "," << y;
                }
            }
            // A sample reads the pixel that it falls in and the nearest beside it on each axis: whatever
            // lies within a pixel of one that holds colour must be drawn.
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    if (bitmap.AlphaAt(x, y) == 0)
                        continue;
                    for (const Vec2 offset : {Vec2{-0.99F, -0.99F}, Vec2{1.99F, -0.99F}, Vec2{-0.99F, 1.99F},
                                              Vec2{1.99F, 1.99F}, Vec2{0.5F, 0.5F}}) {
                        // Stops just short of the bitmap's edge, because IsInside would reject a
                        // point that lies on the edge of a part.
                        const Vec2 point = glm::clamp(Vec2(x, y) + offset, 0.01F, kSide - 0.01F);
                        ASSERT_TRUE(IsInside(parts, point / float{kSide}))
                            << name << ": the pixel at " << x << "," << y << " is left out";
                    }
                }
            }
        }
    }
    const std::vector<Rect> ring = Paint(kSide, Ring(kSide, 46, 28)).FootprintsOf().upright.parts;
    // Leaving nothing out would satisfy the checks above, so these ask that the clear regions
    // really are left out.
    EXPECT_FALSE(IsInside(ring, {0.5F, 0.5F})) << "the ring's hole is drawn";
    EXPECT_FALSE(IsInside(ring, {0.02F, 0.02F})) << "the ring's corner is drawn";
    EXPECT_FALSE(IsInside(Paint(kSide, shapes[3].second).FootprintsOf().upright.parts, {0.5F, 0.5F}))
        << "the gap between the bars is drawn";
    EXPECT_FALSE(IsInside(Paint(kSide, shapes[2].second).FootprintsOf().upright.parts, {0.1F, 0.9F}))
        << "the far corner from the speck is drawn";
    // Round, the outline is nearly a circle's; two bars at the sides leave out too little for one.
    const std::vector<Vec2> outline = Paint(kSide, Ring(kSide, 46, 28)).FootprintsOf().outline;
    // A circle with a radius of 46 of the 96 pixels has an area of about 0.72, so 0.8 allows a
    // polygon with few corners but not the whole square.
    EXPECT_LT(AreaOf(outline), 0.8F) << "the ring's outline is " << testing::PrintToString(outline);
    EXPECT_THAT(Paint(kSide, shapes[3].second).FootprintsOf().outline, testing::IsEmpty());
    const Footprints disc = Paint(kSide, shapes.back().second).FootprintsOf();
    EXPECT_LT(disc.upright.opaqueFrom, disc.upright.parts.size()) << "the disc's middle is blended";
    // The disc's faint rim comes within one pixel of the bitmap's edge, while the ring stays two
    // away and does get turned parts.
    EXPECT_THAT(disc.turned.parts, testing::IsEmpty())
        << "the disc reaches the edge, yet a turned quad has parts";

    // A turned quad's cells meet corner to corner: no corner of one lies inside the edge of another.
    const std::vector<Rect> cells = Paint(kSide, Ring(kSide, 46, 28)).FootprintsOf().turned.parts;
    ASSERT_FALSE(cells.empty());
    EXPECT_FALSE(IsInside(cells, {0.5F, 0.5F})) << "the ring's hole is drawn when turned";
    for (const Rect& cell : cells) {
        for (const Rect& other : cells) {
            // When the quad is turned, corners are rounded to positions of their own. A corner in
            // the middle of a neighbour's edge could then miss that edge by a little and leave a
            // visible gap or a doubled line.
            for (const Vec2 corner :
                 {cell.min, cell.max, Vec2{cell.min.x, cell.max.y}, Vec2{cell.max.x, cell.min.y}}) {
                // Strict comparisons along the edge let corners meet at its ends, which also lets
                // a cell be compared with itself.
                const bool isOnSide = (corner.x == other.min.x || corner.x == other.max.x) &&
                                      corner.y > other.min.y && corner.y < other.max.y;
                const bool isOnTop = (corner.y == other.min.y || corner.y == other.max.y) &&
                                     corner.x > other.min.x && corner.x < other.max.x;
                ASSERT_FALSE(isOnSide || isOnTop) << "a corner in the middle of an edge";
            }
        }
    }
}

// No parts is the answer for a full bitmap as well as for an entirely clear one, so an empty list
// alone does not mean that there is nothing to draw.
TEST(FootprintTest, APictureThatIsSmallOrNearlyFullHasNone) {
    EXPECT_THAT(Paint(96, [](int, int) -> std::uint8_t { return 255; }).FootprintsOf().upright.parts,
                testing::IsEmpty());
    // The square covers 90 by 90 of the 96 by 96 pixels, about 88 percent, which leaves too little
    // to gain.
    EXPECT_THAT(
        Paint(96, [](int x, int y) -> std::uint8_t { return x > 2 && y > 2 && x < 93 && y < 93 ? 90 : 0; })
            .FootprintsOf()
            .upright.parts,
        testing::IsEmpty());
    EXPECT_THAT(Paint(12, Ring(12, 6, 3)).FootprintsOf().upright.parts, testing::IsEmpty());
    EXPECT_THAT(Paint(96, [](int, int) -> std::uint8_t { return 0; }).FootprintsOf().upright.parts,
                testing::IsEmpty());
}

TEST(FootprintTest, AQuadDrawnInPartsMapsItsTexelsAsTheWholeDoes) {
    // Together the two parts span from (0.1, 0) to (1, 1), which is what the ink below says.
    const std::vector<Rect> parts{{{0.1F, 0}, {0.4F, 0.3F}}, {{0.6F, 0.5F}, {1, 1}}};
    Quad quad{.toWindow = Transform::Of({40, 30}, 23, {1.7F, -1.3F}),
              .area = {{-20, -10}, {30, 25}},
              .uv = {{0.25F, 0.5F}, {0.75F, 0.625F}},
              .clip = {{-1000, -1000}, {1000, 1000}},
              .parts = &parts,
              .ink = {{0.1F, 0}, {1, 1}}};
    // The whole quad's own map from pixels to texels, by its corners.
    const Vec2 origin = quad.toWindow * Vec2(quad.area.min.x, quad.area.max.y);
    // Fractions start at the area's least x and greatest y, so the second axis runs against the
    // area's y.
    const Vec2 across = quad.toWindow * quad.area.max - origin;
    const Vec2 down = quad.toWindow * quad.area.min - origin;
    // The matrix has the two sides as columns and turns fractions into pixels; its inverse takes a
    // pixel's offset from the origin back to fractions.
    const glm::mat2 toFractions = glm::inverse(glm::mat2(across, down));

    std::vector<SDL_Vertex> vertices;
    quad.Triangulate(vertices);
    // Two parts, each of two triangles with three corners. The clip is far outside, so it adds
    // none.
    ASSERT_EQ(vertices.size(), 12U);
    for (const SDL_Vertex& vertex : vertices) {
        const Vec2 fraction = toFractions * (Vec2(vertex.position.x, vertex.position.y) - origin);
        EXPECT_NEAR(vertex.tex_coord.x, quad.uv.At(fraction).x, 1e-5F);
        EXPECT_NEAR(vertex.tex_coord.y, quad.uv.At(fraction).y, 1e-5F);
        EXPECT_TRUE(std::ranges::any_of(parts, [&](const Rect& part) {
            // A little slack on each side, as the corners went through the transform and back.
            return Rect{part.min - 1e-4F, part.max + 1e-4F}.Contains(fraction);
        })) << "a corner outside the parts";
    }

    Quad whole = quad;
    // Without parts and with the ink set to the full square, the copy stands for the quad drawn
    // whole. The bounds of the one with parts must be smaller and yet hold each of its corners.
    whole.parts = nullptr;
    whole.ink = kUnitRect;
    const Rect bounds = quad.Bounds();
    EXPECT_LT(bounds.Size().x * bounds.Size().y, whole.Bounds().Size().x * whole.Bounds().Size().y);
    const auto isWithin = [](const Rect& rect, const SDL_Vertex& vertex) {
        return Rect{rect.min - 0.01F, rect.max + 0.01F}.Contains({vertex.position.x, vertex.position.y});
    };
    for (const SDL_Vertex& vertex : vertices)
        EXPECT_TRUE(isWithin(bounds, vertex));

    // A clip cuts each part as it cut the whole.
    quad.clip = {{30, 20}, {60, 50}};
    // Corners from the unclipped run must not stay in the list, as some lie outside the new clip.
    vertices.clear();
    quad.Triangulate(vertices);
    ASSERT_FALSE(vertices.empty());
    for (const SDL_Vertex& vertex : vertices)
        EXPECT_TRUE(isWithin(quad.clip, vertex));
}

TEST(FootprintTest, TwoPartsCutByAClipMeetAtTheSamePoints) {
    // The two halves share the edge at 0.5, the only place where they could come apart.
    const std::vector<Rect> parts{{{0, 0}, {0.5F, 1}}, {{0.5F, 0}, {1, 1}}};
    for (const float degrees : {13.0F, 47.0F, 200.0F}) {
        const Quad quad{.toWindow = Transform::Of({50.3F, 49.7F}, degrees, {1.3F, -0.9F}),
                        .area = {{-40, -30}, {40, 30}},
                        .uv = kUnitRect,
                        .clip = {{21.5F, 30.25F}, {77, 61.75F}},
                        .parts = &parts};
        std::vector<SDL_Vertex> left;
        std::vector<SDL_Vertex> right;
        // Each half is triangulated by itself, so it is known which corners belong to which.
        quad.Triangulate(left, std::span(parts).first(1));
        quad.Triangulate(right, std::span(parts).last(1));
        // Where the clip crosses the edge that the two share, both have a corner, at the same point.
        const auto isOnClip = [&](const SDL_Vertex& vertex) {
            // Exact comparison is meant: a corner cut by the clip must take over the clip's own
            // coordinate.
            return vertex.position.x == quad.clip.min.x || vertex.position.x == quad.clip.max.x ||
                   vertex.position.y == quad.clip.min.y || vertex.position.y == quad.clip.max.y;
        };
        int shared = 0;
        for (const SDL_Vertex& vertex : left) {
            // The texture covers the unit square, so a horizontal coordinate of 0.5 marks the
            // shared edge.
            if (!isOnClip(vertex) || std::abs(vertex.tex_coord.x - 0.5F) > 1e-4F)
                continue;
            ++shared;
            EXPECT_TRUE(std::ranges::any_of(right,
                                            [&](const SDL_Vertex& other) {
                                                // No tolerance here, since even the smallest
                                                // difference between the halves could leave a pixel
                                                // between them undrawn or drawn twice.
                                                return other.position.x == vertex.position.x &&
                                                       other.position.y == vertex.position.y;
                                            }))
                << "turned " << degrees << " degrees";
        }
        // If the clip missed the shared edge, the loop would compare nothing and still pass.
        EXPECT_GT(shared, 0) << "the clip does not cross the shared edge at " << degrees << " degrees";
    }
}

}  // namespace
}  // namespace hearthside
