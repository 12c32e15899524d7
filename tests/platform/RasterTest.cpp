#include <cmath>
#include <random>

#include <gmock/gmock.h>

#include "platform/video/Raster.h"

namespace hearthside {
namespace {

constexpr glm::ivec2 kSize{40, 30};

/// Whether the triangle covers the pixel, from the rule itself: its centre is inside each edge, or on an
/// edge at the top or the left, with the corners snapped to 256ths of a pixel.
bool Covers(const SDL_Vertex* corners, const SDL_Rect& clip, int x, int y) {
    if (x < clip.x || x >= clip.x + clip.w || y < clip.y || y >= clip.y + clip.h)
        return false;
    std::array<glm::i64vec2, 3> fixed{};
    for (int i = 0; i < 3; ++i) {
        if (!(std::abs(corners[i].position.x) < raster::kFarthest &&
              std::abs(corners[i].position.y) < raster::kFarthest))
            return false;
        fixed[i] = {std::llrint(double{corners[i].position.x} * 256),
                    std::llrint(double{corners[i].position.y} * 256)};
    }
    const auto cross = [](glm::i64vec2 o, glm::i64vec2 a, glm::i64vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    const std::int64_t area = cross(fixed[0], fixed[1], fixed[2]);
    if (area == 0)
        return false;
    if (area < 0)
        std::swap(fixed[1], fixed[2]);
    const glm::i64vec2 centre{x * 256 + 128, y * 256 + 128};
    for (int i = 0; i < 3; ++i) {
        const glm::i64vec2 from = fixed[i];
        const glm::i64vec2 to = fixed[(i + 1) % 3];
        const bool isTopLeft = to.y < from.y || (to.y == from.y && to.x > from.x);
        if (cross(from, to, centre) < (isTopLeft ? 0 : 1))
            return false;
    }
    return true;
}

TEST(RasterTest, ATriangleCoversThePixelsWhoseCentresItHoldsRowByRow) {
    std::mt19937 random(18);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSize.x) * kSize.y);
    const PixelRows target{pixels.data(), kSize.x, kSize};
    // Of one texel, with the column and the row beyond that filtering reads.
    std::vector<std::uint32_t> texels(4, 0xFFFFFFFF);
    const PixelRows texture{texels.data(), 2, {1, 1}};
    const auto within = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    // Corners anywhere about the window, on quarters of a pixel, on pixel centres so that edges run
    // through them, and far out, where the sums are largest; with edges along a row or a column.
    const std::function<float(int)> kinds[] = {
        [&](int side) { return static_cast<float>(within(-10, side + 10)); },
        [&](int side) { return static_cast<float>(std::floor(within(-8, side + 8) * 4) / 4); },
        [&](int side) { return static_cast<float>(std::floor(within(-3, side + 3)) + 0.5); },
        [&](int) { return static_cast<float>(within(-raster::kFarthest, raster::kFarthest)); },
        [&](int) { return static_cast<float>(within(-3000, 3000)); },
    };
    int covered = 0;
    for (int n = 0; n < 5000; ++n) {
        const auto& kind = kinds[n % std::size(kinds)];
        std::array<SDL_Vertex, 3> corners{};
        for (SDL_Vertex& corner : corners)
            corner = {{kind(kSize.x), kind(kSize.y)}, {255, 255, 255, 255}, {0.5F, 0.5F}};
        if (n % 3 == 0)
            corners[1].position.y = corners[0].position.y;
        if (n % 4 == 0)
            corners[2].position.x = corners[1].position.x;
        const SDL_Rect clip{n % 5, n % 7, kSize.x - 6, kSize.y - 7};
        std::ranges::fill(pixels, 0);
        raster::DrawTriangle(target, clip, texture, corners.data(), false);
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                const bool isDrawn = pixels[static_cast<std::size_t>(y) * kSize.x + x] != 0;
                covered += isDrawn;
                ASSERT_EQ(isDrawn, Covers(corners.data(), clip, x, y))
                    << "triangle " << n << " at " << x << ", " << y << ": (" << corners[0].position.x << ", "
                    << corners[0].position.y << ") (" << corners[1].position.x << ", "
                    << corners[1].position.y << ") (" << corners[2].position.x << ", "
                    << corners[2].position.y << ")";
            }
        }
    }
    // Most are cut by the window, but enough lie in it to matter.
    EXPECT_GT(covered, 100000);
}

/// Random cases, the same in every run.
struct Chance {
    explicit Chance(unsigned seed) : random(seed) {}
    float Within(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    int Below(int end) { return std::uniform_int_distribution<int>(0, end - 1)(random); }
    Uint8 Byte() { return static_cast<Uint8>(Below(256)); }

    std::mt19937 random;
};

/// Premultiplied texels of every kind, clear, opaque and between, with a column and a row beyond.
struct RandomTexels {
    RandomTexels(Chance& chance, glm::ivec2 size)
        : texels(static_cast<std::size_t>(size.x + 1) * (size.y + 1)), rows{texels.data(), size.x + 1, size} {
        for (std::uint32_t& texel : texels) {
            const int kind = chance.Below(4);
            const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : chance.Byte();
            const auto channel = [&] { return alpha == 0 ? 0 : std::uint32_t{chance.Byte()} % (alpha + 1); };
            texel = alpha << 24 | channel() << 16 | channel() << 8 | channel();
        }
    }

    std::vector<std::uint32_t> texels;
    PixelRows rows;
};

TEST(RasterTest, TheBestInstructionsDrawTheSamePixelsAsSse2Alone) {
    Chance chance(7);
    const RandomTexels texels(chance, {13, 9});
    const PixelRows& texture = texels.rows;
    struct BestAgain {
        ~BestAgain() { raster::UseInstructions(raster::Instructions::Best); }
    } bestAgain;
    for (int n = 0; n < 400; ++n) {
        // Upright or turned, stretched or shrunk, reaching beyond the texture or not; tinted or not.
        const float angle = n % 3 == 0 ? 0 : chance.Within(0, 6.3F);
        const Vec2 size{chance.Within(3, 70), chance.Within(3, 50)};
        const Vec2 centre{chance.Within(0, kSize.x), chance.Within(0, kSize.y)};
        const Vec2 across = Vec2(std::cos(angle), std::sin(angle)) * size.x / 2.0F;
        const Vec2 down = Vec2(-std::sin(angle), std::cos(angle)) * size.y / 2.0F;
        const float reach = n % 4 == 0 ? 1.3F : 1;
        const SDL_Color tint = n % 2 == 0 ? SDL_Color{255, 255, 255, 255}
                                          : SDL_Color{chance.Byte(), chance.Byte(), chance.Byte(), 255};
        const auto corner = [&](float x, float y) {
            const Vec2 at = centre + across * (2 * x - 1) + down * (2 * y - 1);
            return SDL_Vertex{{at.x, at.y}, tint, {x * reach - (reach - 1) / 2, y * reach - (reach - 1) / 2}};
        };
        const std::array<SDL_Vertex, 3> corners{corner(0, 0), corner(1, 0), corner(1, 1)};
        const bool isBlended = n % 5 != 0;
        std::array<std::vector<std::uint32_t>, 2> drawn;
        for (const raster::Instructions instructions :
             {raster::Instructions::Best, raster::Instructions::Sse2}) {
            raster::UseInstructions(instructions);
            std::vector<std::uint32_t>& pixels = drawn[instructions == raster::Instructions::Sse2];
            pixels.assign(static_cast<std::size_t>(kSize.x) * kSize.y, 0x80402010);
            raster::DrawTriangle({pixels.data(), kSize.x, kSize}, {0, 0, kSize.x, kSize.y}, texture,
                                 corners.data(), isBlended);
        }
        ASSERT_EQ(drawn[0], drawn[1]) << "triangle " << n;
    }
}

TEST(RasterTest, AnUprightPictureDrawnFromItsRowsFilteredAcrossHasThePixelsOfOneFilteredBothWays) {
    Chance chance(11);
    const RandomTexels texels(chance, {37, 29});
    // Wide, so that rows which start at other columns gather more rounding.
    constexpr glm::ivec2 kWide{400, 30};
    constexpr SDL_Rect kAll{0, 0, kWide.x, kWide.y};
    raster::AcrossFiltered kept;
    for (int n = 0; n < 120; ++n) {
        // Stretched, shrunk or at its own size on whole pixels, mirrored or not, reaching beyond the
        // texture or not; tinted or not; blended or not.
        const bool isOwnSize = n % 3 == 0;
        const Vec2 size = isOwnSize ? Vec2(37, 29) : Vec2{chance.Within(8, 390), chance.Within(4, 28)};
        const float left = isOwnSize ? std::floor(chance.Within(-10, 10)) : chance.Within(-6, 12);
        const float reach = n % 4 == 0 ? 1.3F : 1;
        const bool isMirrored = n % 5 == 1;
        const SDL_Color tint = n % 2 == 0
                                   ? SDL_Color{255, 255, 255, 255}
                                   : SDL_Color{chance.Byte(), chance.Byte(), chance.Byte(), chance.Byte()};
        const bool isBlended = n % 7 != 0;
        const std::uint64_t stamp = n + 1;
        const float place = chance.Within(-2, 12);
        float top = place;
        for (int frame = 0; frame < 5; ++frame) {
            // Up or down by a fraction, or standing still, and drawn within a clip of its own.
            top = frame == 2 ? top : place + chance.Within(-3, 3);
            const auto corner = [&](float x, float y) {
                const float u = (isMirrored ? 1 - x : x) * reach - (reach - 1) / 2;
                return SDL_Vertex{
                    {left + x * size.x, top + y * size.y}, tint, {u, y * reach - (reach - 1) / 2}};
            };
            const std::array<SDL_Vertex, 6> corners{corner(0, 0), corner(1, 0), corner(1, 1),
                                                    corner(0, 0), corner(1, 1), corner(0, 1)};
            const SDL_Rect clip = frame % 2 == 0 ? kAll : SDL_Rect{3, 2, kWide.x - 9, kWide.y - 5};
            std::array<std::vector<std::uint32_t>, 2> drawn;
            for (const bool isKept : {false, true}) {
                std::vector<std::uint32_t>& pixels = drawn[isKept];
                pixels.assign(static_cast<std::size_t>(kWide.x) * kWide.y, 0x80402010);
                for (std::size_t first = 0; first < corners.size(); first += 3) {
                    raster::DrawTriangle({pixels.data(), kWide.x, kWide}, clip, texels.rows, &corners[first],
                                         isBlended, isKept ? &kept : nullptr, stamp);
                }
            }
            kept.EndFlush();
            ASSERT_EQ(drawn[0], drawn[1]) << "picture " << n << ", frame " << frame;
        }
        // From the second frame on, its rows are kept.
        EXPECT_GT(kept.Bytes(), 0U) << "picture " << n;
    }
}

TEST(RasterTest, AnUprightPictureDrawnAlikeAgainDrawsFromTheRowsKeptForIt) {
    Chance chance(5);
    const RandomTexels before(chance, {37, 29});
    const RandomTexels after(chance, {37, 29});
    constexpr glm::ivec2 kWide{160, 40};
    // Stretched by a step that is no whole number of 256ths of a texel, and the second time drawn only
    // inside a clip, so that most rows start at a column of their own.
    const auto corner = [](float x, float y) {
        return SDL_Vertex{{3.3F + x * 131.7F, 2.6F + y * 33.1F}, {255, 255, 255, 255}, {x, y}};
    };
    const std::array<SDL_Vertex, 6> corners{corner(0, 0), corner(1, 0), corner(1, 1),
                                            corner(0, 0), corner(1, 1), corner(0, 1)};
    const auto drawn = [&](const PixelRows& texture, const SDL_Rect& clip, raster::AcrossFiltered* kept) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWide.x) * kWide.y, 0x80402010);
        for (std::size_t first = 0; first < corners.size(); first += 3)
            raster::DrawTriangle({pixels.data(), kWide.x, kWide}, clip, texture, &corners[first], true, kept,
                                 1);
        return pixels;
    };
    constexpr SDL_Rect kAll{0, 0, kWide.x, kWide.y};
    constexpr SDL_Rect kInside{21, 5, 97, 27};
    raster::AcrossFiltered kept;
    for (int flush = 0; flush < 2; ++flush) {
        drawn(before.rows, kAll, &kept);
        kept.EndFlush();
    }
    // Other texels under the same stamp show what is drawn from the rows kept.
    const std::vector<std::uint32_t> fromKept = drawn(after.rows, kInside, &kept);
    const std::vector<std::uint32_t> asBefore = drawn(before.rows, kInside, nullptr);
    const std::vector<std::uint32_t> asAfter = drawn(after.rows, kInside, nullptr);
    int differing = 0;
    int fromBefore = 0;
    for (std::size_t i = 0; i < fromKept.size(); ++i) {
        if (asBefore[i] == asAfter[i])
            continue;
        ++differing;
        fromBefore += fromKept[i] == asBefore[i] ? 1 : 0;
    }
    EXPECT_GT(differing, 2000);
    EXPECT_GE(fromBefore, differing * 95 / 100);
}

}  // namespace
}  // namespace hearthside
