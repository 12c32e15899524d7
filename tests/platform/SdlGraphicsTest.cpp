#include <cstring>
#include <ranges>
#include <thread>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/video/SdlGraphics.h"

namespace hearthside {
namespace {

constexpr int kSide = 100;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kOpaque = 0xFF000000;

/// Draws on a square canvas of one pixel a unit, with the origin at its bottom left, with OpenGL and
/// with the processor.
class SdlGraphicsTest : public testing::TestWithParam<Painting> {
protected:
    /// A square picture with a left and a right half.
    Sprite MakePicture(int side, std::uint32_t left, std::uint32_t right) {
        return std::make_shared<Picture>(
            Picture{.id = ++m_lastId, .readFile = [this, png = Png(side, left, right)] {
                        ++m_reads;
                        return png;
                    }});
    }

    /// The same, whose dense twin is all of one colour.
    Sprite MakeTwins(int side, std::uint32_t colour, std::uint32_t twinColour) {
        return std::make_shared<Picture>(
            Picture{.id = ++m_lastId,
                    .readFile = [png = Png(side, colour, colour)] { return png; },
                    .readDenseFile =
                        [this, png = Png(2 * side, twinColour, twinColour)] {
                            ++m_denseReads;
                            return png;
                        }});
    }

    static std::string Png(int side, std::uint32_t left, std::uint32_t right) {
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, Bitmap::kFormat));
        const SDL_Rect leftHalf{0, 0, side / 2, side};
        SDL_FillRect(surface.get(), nullptr, right);
        SDL_FillRect(surface.get(), &leftHalf, left);
        return *EncodePng(*surface);
    }

    /// A ring with an opaque band round its middle, on `outside`, clear of the edge.
    Sprite MakeRing(std::uint32_t outside) {
        constexpr int kTexels = 96;
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, kTexels, kTexels, 32, Bitmap::kFormat));
        auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
        for (int i = 0; i < kTexels * kTexels; ++i) {
            const float distance = glm::distance(Vec2(i % kTexels, i / kTexels) + 0.5F, Vec2(kTexels / 2));
            pixels[i] = distance >= 22 && distance < 40   ? kOpaque | 0xFFAA33
                        : distance >= 20 && distance < 45 ? 0x82000000 | 0x33CC66
                                                          : outside;
        }
        return std::make_shared<Picture>(
            Picture{.id = ++m_lastId, .readFile = [png = *EncodePng(*surface)] { return png; }});
    }

    /// An opaque square of `colour` inside a clear border.
    Sprite MakePanel(int side, int border, std::uint32_t colour) {
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, Bitmap::kFormat));
        const SDL_Rect inside{border, border, side - 2 * border, side - 2 * border};
        SDL_FillRect(surface.get(), nullptr, 0);
        SDL_FillRect(surface.get(), &inside, colour);
        return std::make_shared<Picture>(
            Picture{.id = ++m_lastId, .readFile = [png = *EncodePng(*surface)] { return png; }});
    }

    DrawCommand& Add(Sprite picture, Rect area = {{0, 0}, {kSide, kSide}}) {
        return m_frame.commands.emplace_back(DrawCommand{.picture = std::move(picture),
                                                         .toWindow = Transform::Of({0, kSide}, 0, {1, -1}),
                                                         .area = area,
                                                         .clip = {{0, 0}, {kSide, kSide}}});
    }

    void Draw() {
        const auto png = m_graphics.Capture(m_frame);
        ASSERT_TRUE(png) << png.Reason();
        const Surface decoded(IMG_Load_RW(StreamOf(*png).get(), SDL_FALSE));
        m_shot.reset(SDL_ConvertSurfaceFormat(decoded.get(), Bitmap::kFormat, 0));
        m_frame.commands.clear();
    }

    /// Presents the frame in the window, and keeps its pixels as if it were a capture.
    void Present(bool keepsTheFrame = false) {
        ASSERT_EQ(m_graphics.IsDrawnByProcessor(), GetParam() == Painting::Processor);
        m_graphics.Present(m_frame);
        m_shot.reset(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, Bitmap::kFormat));
        ASSERT_TRUE(m_graphics.ReadWindow({0, 0, kSide, kSide}, m_shot->pixels, m_shot->pitch));
        if (!keepsTheFrame)
            m_frame.commands.clear();
    }

    void OpenWindow() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const auto window = m_graphics.OpenWindow("Test", {kSide, kSide});
        ASSERT_TRUE(window) << window.Reason();
    }

    /// Draws the frame shown last whole, and checks that the window shows the same.
    void ExpectWindowAsDrawnWhole(const std::string& when) {
        Draw();
        std::vector<std::uint32_t> shown(kSide * kSide);
        ASSERT_TRUE(m_graphics.ReadWindow({0, 0, kSide, kSide}, shown.data(), kSide * sizeof(std::uint32_t)));
        for (int i = 0; i < kSide * kSide; ++i) {
            ASSERT_EQ(shown[i] & ~kOpaque, Pixel(i % kSide, i / kSide))
                << "at " << i % kSide << "," << i / kSide << ", " << when;
        }
    }

    /// From the top left.
    std::uint32_t Pixel(int x, int y) const {
        return static_cast<const std::uint32_t*>(m_shot->pixels)[y * kSide + x] & ~kOpaque;
    }

    /// The rectangle around all that is not black.
    Rect Ink() const {
        Rect ink{{kSide, kSide}, {0, 0}};
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (Pixel(x, y) != 0)
                    ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
            }
        }
        return ink;
    }

    SdlFonts m_fonts;
    SdlGraphics m_graphics{m_fonts, GetParam()};
    DrawList m_frame{.windowSize = {kSide, kSide}};
    Surface m_shot;
    std::uint64_t m_lastId = 0;
    int m_reads = 0;
    int m_denseReads = 0;
};

TEST_P(SdlGraphicsTest, SmallThingsShareOneTextureWithoutFringesOrBleeding) {
    Add(nullptr);
    Add(MakePicture(4, 0xFFFFFFFF, 0x00000000), {{0, 50}, {100, 100}});
    Add(MakePicture(4, kOpaque | kRed, kOpaque | kRed), {{0, 0}, {50, 50}});
    Add(MakePicture(4, kOpaque | kBlue, kOpaque | kBlue), {{50, 0}, {100, 50}});
    DrawCommand& glow = Add(nullptr, {{0, 0}, {100, 10}});
    glow.colour = {0, 1, 0, 1};
    glow.blend = Blend::Add;
    Draw();

    EXPECT_EQ(m_graphics.TextureSwitches(), 0);
    for (int x = 0; x < kSide; ++x) {
        EXPECT_GE(Pixel(x, 25) & 0xFF, 0xFEU) << "a dark fringe at " << x;
        EXPECT_EQ(Pixel(x, 50), x < 50 ? kRed : kBlue) << x;
    }
    EXPECT_EQ(Pixel(10, 95), 0xFFFF00U);
}

TEST_P(SdlGraphicsTest, AClipCutsATurnedPictureWithoutStretchingIt) {
    DrawCommand& turned = Add(MakePicture(64, kOpaque | kRed, kOpaque | kBlue), {{-90, -90}, {90, 90}});
    turned.toWindow = turned.toWindow * Transform::Of({50, 50}, 45, {1, 1});
    turned.clip = {{10, 20}, {70, 90}};
    Draw();

    EXPECT_EQ(Ink(), (Rect{{10, 20}, {70, 90}}));
    EXPECT_EQ(Pixel(45, 55), kRed);
    EXPECT_EQ(Pixel(55, 45), kBlue);
}

TEST_P(SdlGraphicsTest, WhatIsHiddenOrBrokenIsSkipped) {
    const Sprite cover = MakePicture(400, kOpaque | kBlue, kOpaque | kBlue);
    const Sprite hidden = MakePicture(4, kOpaque | kRed, kOpaque | kRed);
    Add(hidden);
    Add(cover);
    Add(std::make_shared<Picture>(Picture{.id = 999, .readFile = [] { return "no picture"; }}));
    Draw();
    EXPECT_EQ(m_reads, 1);
    EXPECT_EQ(Pixel(50, 50), kBlue);

    Add(hidden);
    Add(cover).colour.a = 0.5F;
    Draw();
    EXPECT_NEAR(Pixel(50, 50) >> 16, 127, 1);
}

TEST_P(SdlGraphicsTest, PicturesAreForgottenWhenMemoryFillsAndComeBackWhole) {
    for (const auto& [side, count] : {std::pair{320, 70}, {1500, 4}}) {
        const Sprite first = MakePicture(side, kOpaque | kRed, kOpaque | kBlue);
        Add(first);
        Draw();
        std::vector<Sprite> others;
        for (int i = 0; i < count; ++i) {
            Add(others.emplace_back(MakePicture(side, kOpaque, kOpaque)));
            Draw();
        }
        m_reads = 0;
        Add(first);
        Draw();
        EXPECT_EQ(m_reads, 1) << side;
        EXPECT_EQ(Pixel(10, 50), kRed);
        EXPECT_EQ(Pixel(90, 50), kBlue);
    }
}

TEST_P(SdlGraphicsTest, APreloadedPictureIsReadOnceWhetherOrNotItIsReadyWhenDrawn) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(m_graphics.OpenWindow("", {kSide, kSide}));
    std::vector<Sprite> pictures;
    for (const int side : {600, 8, 600, 8, 600})
        pictures.push_back(MakePicture(side, kOpaque | kRed, kOpaque | kBlue));
    m_graphics.Preload(pictures);
    pictures.erase(pictures.begin());

    for (const Sprite& picture : pictures | std::views::reverse) {
        Add(picture);
        Draw();
        EXPECT_EQ(Pixel(10, 50), kRed);
    }
    EXPECT_EQ(m_reads, 5);
}

TEST_P(SdlGraphicsTest, AGlyphStandsOnItsPenAndItsOutlineSurroundsItEvenly) {
    for (const char32_t code : {U'H', U'j', U'É', U'家'}) {
        Add(nullptr, {{30, 30}, {}}).glyph = {code, 40, 0};
        Draw();
        const Rect plain = Ink();
        Add(nullptr, {{30, 30}, {}}).glyph = {code, 40, 4};
        Draw();
        EXPECT_LE(glm::distance(Ink().min, plain.min - 4.0F), 1) << int(code);
        EXPECT_LE(glm::distance(Ink().max, plain.max + 4.0F), 1) << int(code);
        if (code == U'H') {
            EXPECT_NEAR(plain.max.y, 70, 1);
            EXPECT_NEAR(plain.Centre().x, 30 + 40 * m_fonts.Advance(code, 0) / 2, 1);
        }
    }
}

TEST_P(SdlGraphicsTest, AFrameRedrawnWhereItChangedLooksAsIfDrawnWhole) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite background = MakePicture(4, kOpaque | kRed, kOpaque | kBlue);
    const Sprite veil = MakePicture(4, 0x80404040, 0x80000000);
    const Sprite square = MakePicture(4, kOpaque | 0x00FF00, kOpaque | 0xFFFF00);
    const Sprite spark = MakePicture(4, 0xFFFFFFFF, 0xC0C0C0C0);
    // The square jumps, then creeps over a still background and veil, and sparks come and go in front
    // of it far away: the back is soon drawn once and copied, and each frame only where things move.
    std::vector<float> lefts{10, 40, 60, 20};
    for (int i = 0; i < 30; ++i)
        lefts.push_back(20 + static_cast<float>(i) * 0.5F);
    for (std::size_t frame = 0; frame < lefts.size(); ++frame) {
        const float left = lefts[frame];
        Add(background);
        Add(veil, {{0, 0}, {100, 50}});
        Add(square, {{left, 40}, {left + 20, 60}});
        for (int i = 0; i < static_cast<int>(frame % 3); ++i) {
            const float corner = 80 - static_cast<float>(i) * 8;
            Add(spark, {{corner, 85}, {corner + 6, 91}});
        }
        m_graphics.Present(m_frame);
        if (frame >= 4) {
            EXPECT_LE(m_graphics.DrawnPixels(), kSide * kSide / 3) << "after " << left;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectWindowAsDrawnWhole("after " + std::to_string(left)));
    }
}

TEST_P(SdlGraphicsTest, StillLayersInFrontOfWhatMovesAreNotDrawnAgainUnderASparkUntilItPassesUnderThem) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite background = MakePicture(4, kOpaque | kRed, kOpaque | kBlue);
    const Sprite wanderer = MakePicture(4, kOpaque | 0x00FF00, kOpaque | 0xFFFF00);
    const Sprite layer = MakePicture(4, 0x60204080, 0x40402000);
    const Sprite spark = MakePicture(4, 0xFFFFFFFF, 0xC0C0C0C0);
    // A square wanders along the bottom behind a stack of still layers at the top, then up through
    // them and back; a spark twinkles over the stack all the while. The backdrop tells them apart by
    // cells of 64 pixels.
    for (int frame = 0; frame < 60; ++frame) {
        const float step = static_cast<float>(frame);
        const Vec2 corner = frame < 20   ? Vec2{step * 3, 4}
                            : frame < 30 ? Vec2{60, 4 + (step - 19) * 9}
                                         : Vec2{60 - (step - 29) * 3, 4};
        Add(background);
        Add(wanderer, {corner, corner + 20.0F});
        for (int i = 0; i < 6; ++i) {
            const float inset = static_cast<float>(i);
            Add(layer, {Vec2{66, 66} + inset, Vec2{96, 96} - inset});
        }
        if (frame % 2 == 0)
            Add(spark, {{77, 77}, {85, 85}});
        m_graphics.Present(m_frame);
        const bool isSettled = (frame >= 14 && frame < 20) || frame >= 52;
        if (isSettled) {
            // The spark and the square, each where it is and where it was.
            EXPECT_LE(m_graphics.QuadsDrawn(), 3) << "in frame " << frame;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectWindowAsDrawnWhole("in frame " + std::to_string(frame)));
    }
}

TEST_P(SdlGraphicsTest, AWholeEffectThatComesOrGoesAtOnceIsRedrawnAloneOverWhatStaysBehindIt) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite background = MakePicture(4, kOpaque | kRed, kOpaque | kBlue);
    const Sprite tile = MakePicture(4, kOpaque | 0x00FF00, kOpaque | 0xFFFF00);
    // Still tiles all over, and now and then a burst of sparks in a corner in front of them. Each burst
    // has a picture of its own, too large to share a texture, which goes with it. OpenGL draws the
    // first frame that changes whole.
    for (int frame = 0; frame < 10; ++frame) {
        Add(background);
        for (int i = 0; i < 25; ++i) {
            const Vec2 corner(static_cast<float>(i % 5) * 20 + 6, static_cast<float>(i / 5) * 20 + 6);
            Add(tile, {corner, corner + 8.0F});
        }
        const int sparks = frame == 5 || frame == 7 ? 20 : 0;
        const Sprite spark = sparks > 0 ? MakePicture(400, 0xFFFFFFFF, 0xC0C0C0C0) : nullptr;
        for (int i = 0; i < sparks; ++i) {
            const Vec2 corner(static_cast<float>(i % 5) * 3 + 2, static_cast<float>(i / 5) * 3 + 80);
            Add(spark, {corner, corner + 4.0F});
        }
        m_graphics.Present(m_frame);
        if (frame >= 6) {
            EXPECT_LE(m_graphics.DrawnPixels(), 32 * 32) << "in frame " << frame;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectWindowAsDrawnWhole("in frame " + std::to_string(frame)));
    }
}

TEST_P(SdlGraphicsTest, WhatChangesBehindAnOpaquePanelThatStaysIsNotDrawnAgainButWhatChangesInFrontIs) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite background = MakePicture(4, kOpaque | kRed, kOpaque | kBlue);
    const Sprite mover = MakePicture(4, kOpaque | 0x00FF00, 0x80808000);
    const Sprite panel = MakePanel(64, 8, kOpaque | 0x3060C0);
    const Sprite spark = MakePicture(4, 0xFFFFFFFF, 0xC0C0C0C0);
    // A square goes to and fro behind a panel drawn in two halves, and out beyond it; a spark blinks in
    // front of the panel. The panel's opaque middle lies from about 21 to 79 pixels on each axis.
    for (int frame = 0; frame < 24; ++frame) {
        const float x =
            frame < 16 ? 24 + static_cast<float>(frame % 8) * 6 : 24 + static_cast<float>(frame - 15) * 10;
        Add(background);
        Add(mover, {{x, 45}, {x + 10, 55}});
        Add(panel, {{10, 10}, {50, 90}}).source = {{0, 0}, {0.5F, 1}};
        Add(panel, {{50, 10}, {90, 90}}).source = {{0.5F, 0}, {1, 1}};
        if (frame % 2 == 0)
            Add(spark, {{46, 30}, {54, 38}});
        m_graphics.Present(m_frame);
        if (frame >= 2 && frame < 16) {
            // The spark, where it is and where it was, and no more.
            EXPECT_LE(m_graphics.DrawnPixels(), 12 * 12) << "in frame " << frame;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectWindowAsDrawnWhole("in frame " + std::to_string(frame)));
    }
}

TEST_P(SdlGraphicsTest, WhatAMovingOpaquePanelHidesIsLeftOutAndWhatShowsAroundItIsDrawn) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite background = MakePicture(4, kOpaque | kRed, kOpaque | kBlue);
    const Sprite ring = MakeRing(0x40102030);
    const Sprite spark = MakePicture(4, 0xFFFFFFFF, 0xC0C0C0C0);
    const Sprite panel = MakePanel(64, 2, kOpaque | 0x3060C0);
    // A ring turns in the middle of the window; a band across it moves up and down a pixel a frame,
    // hiding its middle and a spark that blinks behind it. The same frames again without the spark.
    std::array<std::vector<int>, 2> quadsDrawn;
    for (const bool hasSpark : {true, false}) {
        for (int frame = 0; frame < 12; ++frame) {
            const std::string when = "in frame " + std::to_string(frame);
            Add(background);
            Add(ring, {{-1, -1}, {1, 1}}).toWindow = Transform::Of({50, 50}, frame * 9.0F, {30, -30});
            if (hasSpark && frame % 2 == 0)
                Add(spark, {{10, 45}, {18, 53}});
            const int y = frame % 3;
            Add(panel, {{-10, 20.0F + y}, {110, 80.0F + y}});
            m_graphics.Present(m_frame);
            quadsDrawn[hasSpark].push_back(m_graphics.QuadsDrawn());
            std::vector<std::uint32_t> shown(kSide * kSide);
            ASSERT_TRUE(
                m_graphics.ReadWindow({0, 0, kSide, kSide}, shown.data(), kSide * sizeof(std::uint32_t)));
            // Above and below the band, as if there were none; in its middle, the band alone.
            m_frame.commands.pop_back();
            ASSERT_NO_FATAL_FAILURE(Draw());
            for (int row = 0; row < kSide; ++row) {
                const int fromBand = std::min(std::abs(row - (kSide - 50 - y)), 30);
                for (int x = 0; x < kSide; ++x) {
                    const std::uint32_t pixel = shown[row * kSide + x] & ~kOpaque;
                    if (fromBand == 30) {
                        ASSERT_EQ(pixel, Pixel(x, row)) << "at " << x << "," << row << ", " << when;
                    } else if (fromBand < 25) {
                        ASSERT_EQ(pixel, 0x3060C0U) << "at " << x << "," << row << ", " << when;
                    }
                }
            }
        }
    }
    // The processor never draws the spark; OpenGL, for which a pixel costs little, may.
    if (GetParam() == Painting::Processor) {
        EXPECT_EQ(quadsDrawn[true], quadsDrawn[false]);
    }
}

TEST_P(SdlGraphicsTest, APictureInPartsThatMovesOverTheBackdropLeavesNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite background = MakePicture(4, kOpaque | kRed, kOpaque | kBlue);
    // Two squares in opposite corners of a clear picture, which is drawn as the two parts alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, Bitmap::kFormat));
    SDL_FillRect(surface.get(), nullptr, 0);
    for (const SDL_Rect square : {SDL_Rect{4, 4, 14, 14}, SDL_Rect{46, 46, 14, 14}})
        SDL_FillRect(surface.get(), &square, 0x8020C060);
    const Sprite pair = std::make_shared<Picture>(
        Picture{.id = 99, .readFile = [png = *EncodePng(*surface)] { return png; }});
    // The background stands still until the backdrop holds it; the pair goes to and fro over it.
    for (int frame = 0; frame < 30; ++frame) {
        const float x = static_cast<float>(std::abs(frame % 16 - 8)) * 2;
        Add(background);
        Add(pair, {{x, 16}, {x + 68, 84}});
        m_graphics.Present(m_frame);
        ASSERT_NO_FATAL_FAILURE(ExpectWindowAsDrawnWhole("in frame " + std::to_string(frame)));
    }
}

TEST_P(SdlGraphicsTest, AFrameDrawnWhereTheWindowMayHoldAnOlderOneStartsFromTheWholeBackdrop) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite background = MakePicture(4, kOpaque | kRed, kOpaque | kBlue);
    const Sprite spark = MakePicture(4, 0xFFFFFFFF, 0xC0C0C0C0);
    const Sprite veil = MakePicture(4, 0x80204080, 0x80402000);
    // A spark blinks in a corner until the background is held in the backdrop, and then stays; a veil
    // over most of the window comes as it goes, which OpenGL draws straight into the window, and then
    // another spark blinks under the veil, drawn aside again over the older frame there.
    for (int frame = 0; frame < 20; ++frame) {
        Add(background);
        if (frame < 14 ? frame % 2 == 0 : frame == 14)
            Add(spark, {{4, 80}, {12, 88}});
        if (frame >= 15)
            Add(veil, {{30, 0}, {100, 100}});
        if (frame >= 16 && frame % 2 == 0)
            Add(spark, {{60, 40}, {68, 48}});
        m_graphics.Present(m_frame);
        ASSERT_NO_FATAL_FAILURE(ExpectWindowAsDrawnWhole("in frame " + std::to_string(frame)));
    }
}

TEST_P(SdlGraphicsTest, AnOpaquePartOfAPictureHidesNothingBeyondThePartShown) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite background = MakePicture(4, kOpaque | kRed, kOpaque | kBlue);
    // Opaque all over, and too large to share a texture.
    const Sprite wall = MakePicture(400, kOpaque | 0x3060C0, kOpaque | 0x60C030);
    const Sprite blinker = MakePicture(4, kOpaque | 0x00FF00, kOpaque | 0xFFFF00);
    // The left half of the picture, and the same mirrored, each on the left of the window; a square
    // blinks to the right of them, where the whole picture would have reached.
    for (const Rect source : {Rect{{0, 0}, {0.5F, 1}}, Rect{{0.5F, 0}, {0, 1}}}) {
        for (int frame = 0; frame < 6; ++frame) {
            Add(background);
            if (frame % 2 == 0)
                Add(blinker, {{60, 40}, {70, 50}});
            Add(wall, {{10, 10}, {50, 90}}).source = source;
            m_graphics.Present(m_frame);
            ASSERT_NO_FATAL_FAILURE(ExpectWindowAsDrawnWhole("in frame " + std::to_string(frame)));
        }
    }
}

TEST_P(SdlGraphicsTest, ATurningRoundPictureIsRedrawnOnlyInTheBoxAroundItsColour) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite background = MakePicture(4, kOpaque | kRed, kOpaque | kBlue);
    const Sprite ring = MakeRing(0);
    for (int step = 0; step < 12; ++step) {
        const float degrees = 30 + static_cast<float>(step) * 3;
        Add(background);
        DrawCommand& turning = Add(ring, {{-30, -30}, {30, 30}});
        turning.toWindow = turning.toWindow * Transform::Of({50.3F, 49.6F}, degrees, {1, 1});
        m_graphics.Present(m_frame);
        // The ring's colour lies within 29 pixels of its middle; the box around its turned square
        // is 80 pixels a side or more. The first frames are drawn whole.
        if (step >= 4) {
            EXPECT_LE(m_graphics.DrawnPixels(), 64 * 64) << "turned " << degrees << " degrees";
        }
        ASSERT_NO_FATAL_FAILURE(ExpectWindowAsDrawnWhole("turned " + std::to_string(degrees) + " degrees"));
    }
}

TEST_P(SdlGraphicsTest, AQuadPlacedAtNoNumberIsLeftOutOfTheAreasRedrawn) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite background = MakePicture(4, kOpaque | kRed, kOpaque | kBlue);
    const Sprite spark = MakePicture(4, 0xFFFFFFFF, 0xC0C0C0C0);
    // A position worked out as 0 / 0 draws nothing, and is not the same from one frame to the next.
    for (int frame = 0; frame < 3; ++frame) {
        Add(background);
        Add(spark, {{10, 10}, {20, 20}}).toWindow.columns[2].x = std::numeric_limits<float>::quiet_NaN();
        m_graphics.Present(m_frame);
        ASSERT_NO_FATAL_FAILURE(ExpectWindowAsDrawnWhole("in frame " + std::to_string(frame)));
    }
}

/// Those that hang on the allocator handing an address back at once, which a sanitizer never does.
class ReleaseSdlGraphicsTest : public SdlGraphicsTest {};

TEST_P(ReleaseSdlGraphicsTest, APictureLetGoInACaptureOfAnotherFrameIsNotTakenForTheOneInItsPlace) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite background = MakePicture(4, kOpaque | kRed, kOpaque | kBlue);
    // Big pictures, each with a texture of its own. The window shows one; a capture of a frame without
    // it lets it go; the next frame shows two new ones, the one behind where the first was.
    Sprite shown = MakePicture(400, kOpaque | 0x00FF00, kOpaque | 0x00FF00);
    for (int round = 0; round < 8; ++round) {
        Add(background);
        Add(shown, {{20, 20}, {80, 80}});
        m_graphics.Present(m_frame);
        m_frame.commands.clear();
        shown = nullptr;
        Add(background);
        ASSERT_TRUE(m_graphics.Capture(m_frame));
        m_frame.commands.clear();

        const std::uint32_t colour = 0x101010U * static_cast<std::uint32_t>(round + 1);
        shown = MakePicture(400, kOpaque | colour, kOpaque | colour);
        const Sprite other = MakePicture(400, kOpaque | 0xFFFF00, kOpaque | 0xFFFF00);
        Add(background);
        Add(shown, {{20, 20}, {80, 80}});
        Add(other, {{85, 85}, {95, 95}});
        m_graphics.Present(m_frame);
        ASSERT_NO_FATAL_FAILURE(ExpectWindowAsDrawnWhole("in round " + std::to_string(round)));
    }
}

TEST_P(SdlGraphicsTest, APictureDrawnOnlyWhereItHoldsColourLooksAsIfDrawnWhole) {
    // The same ring, once on transparent texels, which leave it drawn in parts, and once on texels of the
    // faintest black, which must all be drawn and darken what is beneath by a step at most.
    const Sprite background = MakePicture(4, kOpaque | kBlue, kOpaque | kRed);
    const Sprite inParts = MakeRing(0);
    const Sprite whole = MakeRing(0x01000000);
    for (int step = 0; step < 24; ++step) {
        const float degrees = static_cast<float>(step) * 7.3F;
        std::vector<std::uint32_t> shots[2];
        for (const Sprite& ring : {inParts, whole}) {
            Add(background);
            DrawCommand& drawn = Add(ring, {{-400, -400}, {400, 400}});
            drawn.toWindow = drawn.toWindow * Transform::Of({-290.3F, 49.6F}, degrees, {1, 1.02F});
            Draw();
            // Upright, the ring covers too much of its square for parts to pay.
            EXPECT_EQ(m_graphics.QuadsInParts(), ring == inParts && step > 0 ? 1 : 0)
                << "turned " << degrees << " degrees";
            auto& shot = shots[ring == whole ? 1 : 0];
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x)
                    shot.push_back(Pixel(x, y));
            }
        }
        for (std::size_t i = 0; i < shots[0].size(); ++i) {
            for (const int shift : {0, 8, 16}) {
                const int inPart = static_cast<int>(shots[0][i] >> shift & 0xFF);
                const int inWhole = static_cast<int>(shots[1][i] >> shift & 0xFF);
                ASSERT_LE(std::abs(inPart - inWhole), 2)
                    << "at " << i % kSide << "," << i / kSide << ", turned " << degrees << " degrees";
            }
        }
    }
}

TEST_P(SdlGraphicsTest, AWindowOfTwiceThePixelsAUnitDrawsTheDenseTwinsAtTheSameSize) {
    const Sprite picture = MakeTwins(4, kOpaque | kRed, kOpaque | kBlue);
    for (const auto& [pixelsPerUnit, colour] :
         {std::pair{1.0F, kRed}, {2.0F, kBlue}, {1.55F, kBlue}, {1.0F, kRed}}) {
        m_frame.pixelsPerUnit = pixelsPerUnit;
        Add(picture, {{20, 20}, {60, 60}});
        Draw();
        EXPECT_EQ(Pixel(40, 60), colour) << pixelsPerUnit;
        EXPECT_EQ(Ink(), (Rect{{20, 40}, {60, 80}})) << pixelsPerUnit;
    }
    EXPECT_EQ(m_denseReads, 1);
}

TEST_P(SdlGraphicsTest, AWindowThatGrowsShowsItsPicturesUntilTheirTwinsAreInAndThenTheTwins) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const Sprite small = MakeTwins(4, kOpaque | kRed, kOpaque | kBlue);
    const Sprite big = MakeTwins(600, kOpaque | kRed, kOpaque | kBlue);
    Add(big, {{0, 0}, {50, 100}});
    Add(small, {{50, 0}, {100, 100}});
    Present(true);
    ASSERT_EQ(Pixel(25, 50), kRed);

    m_frame.pixelsPerUnit = 2;
    const auto start = std::chrono::steady_clock::now();
    Present(true);
    while (m_graphics.CanSharpen() || (Pixel(25, 50) != kBlue || Pixel(75, 50) != kBlue)) {
        for (const int x : {25, 75})
            ASSERT_THAT(Pixel(x, 50), testing::AnyOf(kRed, kBlue)) << x;
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Present(true);
    }
    EXPECT_EQ(m_denseReads, 2);
}

TEST_P(SdlGraphicsTest, TextAtRestUnderAScaleHasGlyphsOfItsOwnSize) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const auto addText = [&](float size, float scale) {
        for (const auto& [code, left] : {std::pair{U'S', 10.0F}, {U'g', 40.0F}}) {
            DrawCommand& glyph = Add(nullptr, {Vec2(left, 60) / scale, {}});
            glyph.toWindow = Transform::Of({0, kSide}, 0, {scale, -scale});
            glyph.glyph = {code, size, 4 / scale};
        }
    };
    // While it is scaled, a glyph of another size stands in; once it rests, its own is drawn.
    addText(80, 0.5F);
    Present(true);
    EXPECT_TRUE(m_graphics.CanSharpen());
    Present();
    EXPECT_FALSE(m_graphics.CanSharpen());
    const Surface settled = std::move(m_shot);

    addText(40, 1);
    Draw();
    const auto isAsAtOwnSize = [&](const Surface& shot) {
        return std::memcmp(shot->pixels, m_shot->pixels, kSide * kSide * sizeof(std::uint32_t)) == 0;
    };
    EXPECT_TRUE(isAsAtOwnSize(settled));
    // A capture is seen once, and can't wait.
    const Surface atOwnSize = std::move(m_shot);
    addText(60, 2.0F / 3);
    Draw();
    EXPECT_TRUE(isAsAtOwnSize(atOwnSize));
}

TEST_P(SdlGraphicsTest, MetricsAndHitTestsNeedNoVideo) {
    EXPECT_LT(m_fonts.Advance(U'A', U'V'), m_fonts.Advance(U'A', 0) - 0.01F);
    EXPECT_EQ(m_fonts.Advance(U'家', U'A'), 1);
    EXPECT_TRUE(m_fonts.HasGlyph(U'집'));
    EXPECT_FALSE(m_fonts.HasGlyph(U'\U0001F600'));

    const Sprite picture = MakePicture(8, kOpaque, 0);
    m_graphics.Preload({picture});
    EXPECT_EQ(m_graphics.AlphaAt(*picture, {0.2F, 1}), 1);
    EXPECT_EQ(m_graphics.AlphaAt(*picture, {1, 0.5F}), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U);
}

INSTANTIATE_TEST_SUITE_P(Painters, SdlGraphicsTest, testing::Values(Painting::OpenGl, Painting::Processor),
                         [](const testing::TestParamInfo<Painting>& painting) {
                             return painting.param == Painting::OpenGl ? "OpenGl" : "Processor";
                         });
INSTANTIATE_TEST_SUITE_P(Painters, ReleaseSdlGraphicsTest,
                         testing::Values(Painting::OpenGl, Painting::Processor),
                         [](const testing::TestParamInfo<Painting>& painting) {
                             return painting.param == Painting::OpenGl ? "OpenGl" : "Processor";
                         });

}  // namespace
}  // namespace hearthside
