/*
 * Checks the processor's painter in two ways. The fixture draws one DrawList through a Renderer on
 * GlPainter and another on CpuPainter, reads both targets back and compares them channel by
 * channel, with a small tolerance for rounding. The last two tests call CpuPainter directly and
 * demand exact pixels, for extreme corners and clips and for textures whose texels change between
 * frames. The choice of raster instructions outlives a single drawing, so the test that changes it
 * also puts it back.
 */
#include <limits>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/video/CpuPainter.h"
#include "platform/video/GlPainter.h"
#include "platform/video/Raster.h"
#include "platform/video/Renderer.h"

namespace hearthside {
namespace {

constexpr glm::ivec2 kSize{160, 120};

/// A picture with a soft disc, a hard square and a gradient in it, so that filtering shows.
Sprite MakePicture(std::uint64_t id, int side) {
    // With four bytes to a pixel the rows have no padding, so y * side + x below finds the right
    // pixel.
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance =
                glm::distance(Vec2(x, y) + 0.5F, Vec2(side) * 0.6F) / static_cast<float>(side);
            // Distance is a fraction of the side, measured from a point at 0.6 of it both ways.
            // Alpha is full up to about 0.13 and gone from about 0.47, with a soft slope between.
            const auto alpha = static_cast<std::uint32_t>(std::clamp(1.4F - distance * 3, 0.0F, 1.0F) * 255);
            // The square's hard edge lies at a third of the side, rounded down: 8 pixels for a
            // side of 24, 2 for a side of 7.
            const bool isSquare = x < side / 3 && y < side / 3;
            const std::uint32_t red = (x * 255 / side) << 16;
            const std::uint32_t green = (y * 255 / side) << 8;
            pixels[y * side + x] = isSquare ? 0xFF2080E0 : (alpha << 24) | red | green | 0x40;
        }
    }
    // The PNG is kept by value inside the closure, because the surface it was made from is freed
    // on return.
    return std::make_shared<Picture>(
        Picture{.id = id, .readFile = [png = *EncodePng(*surface)] { return png; }});
}

/// The same frames drawn by OpenGL and by the processor, on targets of their own.
class CpuPainterTest : public testing::Test {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_TRUE(m_video);
        m_window.reset(SDL_CreateWindow("", 0, 0, kSize.x, kSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(m_window);
        // Needs target textures, since the frames are drawn to a texture and not to the hidden
        // window.
        m_context.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_TARGETTEXTURE));
        ASSERT_TRUE(m_context) << SDL_GetError();
        KeepGraphicsDriversLoaded();
        // Each Renderer is given its painter by reference, so the painter has to exist first.
        m_gl.emplace(*m_context);
        m_glRenderer.emplace(*m_gl, m_fonts);
        m_cpuRenderer.emplace(m_cpu, m_fonts);
    }

    // Draws the frame on a new target and returns its pixels, row after row. The target is unset
    // before the function returns, because the texture is destroyed there and the painter must not
    // go on pointing at it.
    static std::vector<std::uint32_t> Drawn(Painter& painter, Renderer& renderer, const DrawList& frame) {
        const OwnedTexture target = painter.MakeTarget(frame.windowSize);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(frame.windowSize.x) * frame.windowSize.y);
        EXPECT_TRUE(target && painter.SetTarget(target.get()));
        renderer.Draw(frame);
        EXPECT_TRUE(painter.Read({0, 0, frame.windowSize.x, frame.windowSize.y}, pixels.data(),
                                 frame.windowSize.x * static_cast<int>(sizeof(std::uint32_t))));
        painter.SetTarget(nullptr);
        return pixels;
    }

    /// The largest difference in a channel between the two drawings of the frame, and where.
    void ExpectAlike(const DrawList& frame, const std::string& what) {
        const std::vector<std::uint32_t> gl = Drawn(*m_gl, *m_glRenderer, frame);
        const std::vector<std::uint32_t> cpu = Drawn(m_cpu, *m_cpuRenderer, frame);
        int largest = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < gl.size(); ++i) {
            // Blue, green and red are compared; the alpha in the top eight bits is left out.
            for (const int shift : {0, 8, 16}) {
                // Both values become signed before the subtraction, as an unsigned difference
                // below zero would wrap round to a huge number.
                const int difference = std::abs(static_cast<int>((gl[i] >> shift) & 0xFF) -
                                                static_cast<int>((cpu[i] >> shift) & 0xFF));
                // Only a strictly larger difference moves the position, so the message names the
                // first pixel with the worst error.
                if (difference > largest) {
                    largest = difference;
                    at = i;
                }
            }
        }
        // The index turns back into a pixel by the width of 160: 4850 is column 50 of row 30.
        EXPECT_LE(largest, 2) << what << " at " << at % kSize.x << ", " << at / kSize.x << ": OpenGL "
                              << std::hex << gl[at] << ", processor " << cpu[at];
    }

    // The default area runs from -1 to 1, so a scale is half the drawn size: a scale of 12 gives
    // 24 pixels. Set the returned command's fields before adding the next one, since a growing
    // list may move its elements.
    DrawCommand& Add(const Sprite& picture, const Transform& toWindow, Rect area = {{-1, -1}, {1, 1}}) {
        return m_frame.commands.emplace_back(DrawCommand{
            .picture = picture, .toWindow = toWindow, .area = area, .clip = {{0, 0}, Vec2(kSize)}});
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // renderers before their painters, the OpenGL painter before its context, and the context
    // before its window.
    Subsystem m_video{SDL_INIT_VIDEO};
    Handle<SDL_Window, SDL_DestroyWindow> m_window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> m_context;
    SdlFonts m_fonts;
    std::optional<GlPainter> m_gl;
    CpuPainter m_cpu;
    std::optional<Renderer> m_glRenderer;
    std::optional<Renderer> m_cpuRenderer;
    DrawList m_frame{.windowSize = kSize};
};

TEST_F(CpuPainterTest, DrawsAsOpenGlDoes) {
    const Sprite small = MakePicture(1, 24);
    const Sprite big = MakePicture(2, 700);
    const Sprite backdrop = MakePicture(3, 7);
    const auto background = [&] {
        // The frame is a member and keeps its commands, so without clearing it each case would be
        // drawn on top of all the earlier ones.
        m_frame.commands.clear();
        // Seven texels a side are stretched to 180 by 140 pixels, which reaches ten pixels past
        // each edge of the window, so the cases blend with a varied background.
        Add(backdrop, Transform::Of({80, 60}, 0, {90, -70}));
    };
    struct Case {
        const char* what;
        float angle;
        Vec2 scale;
        Vec2 at;
        Colour colour;
        Blend blend;
    };
    // The words fit the picture of 24 texels. The one of 700 is shrunk in every case, as the
    // largest half size here is 41.
    const Case cases[] = {
        {"upright, at its own size", 0, {12, 12}, {40.5F, 30.5F}, {1, 1, 1, 1}, Blend::Normal},
        {"upright, between pixels", 0, {12, 12}, {40.3F, 30.8F}, {1, 1, 1, 1}, Blend::Normal},
        {"stretched", 0, {37.3F, 21.1F}, {70.2F, 55.7F}, {1, 1, 1, 1}, Blend::Normal},
        {"shrunk", 0, {9.4F, 11.2F}, {20.6F, 90.1F}, {1, 1, 1, 1}, Blend::Normal},
        {"turned a little", 7.5F, {30, 30}, {80, 60}, {1, 1, 1, 1}, Blend::Normal},
        {"turned a lot", 126, {41, 27}, {81.4F, 62.9F}, {1, 1, 1, 1}, Blend::Normal},
        {"mirrored", 40, {-30, 25}, {80, 60}, {1, 1, 1, 1}, Blend::Normal},
        {"fading", 23, {30, 30}, {80, 60}, {1, 1, 1, 0.37F}, Blend::Normal},
        {"tinted", 0, {30, 30}, {80, 60}, {0.9F, 0.5F, 0.2F, 1}, Blend::Normal},
        {"adding light", 63, {30, 30}, {80, 60}, {1, 0.8F, 0.6F, 0.7F}, Blend::Add},
    };
    // The best instructions again, however the test ends.
    struct BestAgain {
        ~BestAgain() { raster::UseInstructions(raster::Instructions::Best); }
    } bestAgain;
    // The whole table runs once for each set of instructions, since each must agree with OpenGL by
    // itself.
    for (const raster::Instructions instructions : {raster::Instructions::Best, raster::Instructions::Sse2}) {
        raster::UseInstructions(instructions);
        SCOPED_TRACE(instructions == raster::Instructions::Sse2 ? "with SSE2 alone" : "with the best");
        for (const Sprite& picture : {small, big}) {
            for (const Case& test : cases) {
                background();
                DrawCommand& command = Add(picture, Transform::Of(test.at, test.angle, test.scale));
                command.colour = test.colour;
                command.blend = test.blend;
                // The same again, cut by a clip.
                DrawCommand& clipped =
                    Add(picture, Transform::Of(test.at + Vec2(-50, 20), test.angle, test.scale));
                clipped.colour = test.colour;
                clipped.blend = test.blend;
                // The right edge lies in the middle of a pixel, so both painters must also round a
                // clip in the same way.
                clipped.clip = {{10, 60}, {47.5F, 110}};
                // Compares the backdrop, the whole picture and the clipped one in a single frame.
                ExpectAlike(m_frame, test.what);
            }
        }
    }
}

TEST_F(CpuPainterTest, DrawsTextAndFlatColourAsOpenGlDoes) {
    // Without a picture and without a glyph the command fills its area, here 50 by 30 pixels
    // turned by 17 degrees, with its colour.
    DrawCommand& fill = Add(nullptr, Transform::Of({30, 30}, 17, {25, 15}));
    fill.colour = {0.2F, 0.6F, 0.9F, 0.8F};
    for (const auto& [code, left, scale] :
         {std::tuple{U'S', 10.0F, 1.0F}, {U'g', 60.0F, 1.37F}, {U'家', 100.0F, 0.8F}}) {
        // The three glyphs are drawn at their own size, enlarged and shrunk, so two of them have
        // to be filtered. Their vertical scale is negative, unlike the fill's.
        DrawCommand& glyph = Add(nullptr, Transform::Of({left, 90}, 0, {scale, -scale}), {{0, 0}, {}});
        glyph.glyph = {code, 40, 3};
        glyph.colour = {1, 1, 1, 1};
    }
    ExpectAlike(m_frame, "text");
}

TEST_F(CpuPainterTest, DrawsOnlyInsideTheClipWhereverTheCornersLie) {
    constexpr std::uint32_t kBlack = 0xFF000000;
    constexpr std::uint32_t kColour = 0xFF20A0E0;
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Of one texel, one column and one row, whose filtering reads the column and the row beyond.
    std::vector<OwnedTexture> textures;
    for (const glm::ivec2 size : {glm::ivec2{1, 1}, {1, 9}, {9, 1}}) {
        // Each texel has the same opaque colour, so correct filtering can only give that colour
        // again. A read from outside the texture would show as another one.
        const std::vector<std::uint32_t> texels(static_cast<std::size_t>(size.x) * size.y, kColour);
        textures.push_back(m_cpu.MakeTexture(size));
        m_cpu.Update(*textures.back(), {0, 0, size.x, size.y}, texels.data(), size.x * 4);
    }
    // The first triangle lies wholly within the clip used last. The second and third surround it
    // and must fill it to the last pixel. The others have infinite, undefined or enormous corners,
    // and whatever they draw must stay inside the clip.
    const std::vector<std::array<Vec2, 3>> triangles{
        {{{55, 45}, {75, 42}, {60, 58}}},
        {{{-1e6F, -1e6F}, {1e6F, 0}, {0, 1e6F}}},
        {{{-3e7F, -3e7F}, {3e7F, 0}, {0, 3e7F}}},
        {{{-1e30F, 0}, {1e30F, -1e30F}, {0, 1e30F}}},
        {{{-kInfinity, 45}, {kInfinity, 42}, {60, kInfinity}}},
        {{{kNan, 45}, {75, 42}, {60, 58}}},
        {{{70, 50}, {kNan, kNan}, {0, 200}}},
    };
    const OwnedTexture target = m_cpu.MakeTarget(kSize);
    ASSERT_TRUE(m_cpu.SetTarget(target.get()));
    const auto drawAll = [&](const SDL_Rect& clip) {
        m_cpu.SetClip(&clip);
        for (const OwnedTexture& texture : textures) {
            for (const auto& corners : triangles) {
                std::array<SDL_Vertex, 3> vertices{};
                // Texture coordinates run from 0 to 1 along two sides, so the samples reach the
                // last column and row, where filtering looks one further.
                for (int i = 0; i < 3; ++i)
                    vertices[i] = {{corners[i].x, corners[i].y},
                                   {255, 255, 255, 255},
                                   {i == 1 ? 1.0F : 0, i == 2 ? 1.0F : 0}};
                m_cpu.Draw(*texture, vertices, Painter::Blend::Over);
            }
        }
    };
    // A clip without width, then one without height, must let nothing through. Drawn before the
    // real clip, a leak in column 60 would show above and below it, and one in row 70 would show
    // beneath it.
    drawAll({60, 0, 0, kSize.y});
    drawAll({0, 70, kSize.x, 0});
    const SDL_Rect clip{50, 40, 30, 20};
    drawAll(clip);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSize.x) * kSize.y);
    ASSERT_TRUE(m_cpu.Read({0, 0, kSize.x, kSize.y}, pixels.data(), kSize.x * 4));
    m_cpu.SetTarget(nullptr);
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            // The clip's far edges are exclusive: columns 50 to 79 and rows 40 to 59 are inside.
            const bool isInside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            ASSERT_EQ(pixels[y * kSize.x + x], isInside ? kColour : kBlack) << x << ", " << y;
        }
    }
}

TEST_F(CpuPainterTest, APictureIsDrawnFromItsTexelsAsTheyAreNowAfterFramesThatKeptThemFiltered) {
    using Pixels = std::vector<std::uint32_t>;
    // Stretched, so that each frame filters.
    const std::array<SDL_Vertex, 6> corners = [] {
        const auto corner = [](float x, float y) {
            // Maps the 160 by 120 picture to 97 by 61 pixels from (10, 7), so pixels and texels do
            // not match one to one.
            return SDL_Vertex{{10 + x * 97, 7 + y * 61}, {255, 255, 255, 255}, {x, y}};
        };
        // Two triangles that share the diagonal from the first corner to the third.
        return std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
    }();
    const auto pattern = [](std::uint32_t seed) {
        Pixels texels(static_cast<std::size_t>(kSize.x) * kSize.y);
        // Neighbouring texels differ and all are opaque. With a seed of 7 the texel at 10 is
        // 0xFF000046, with 13 it is 0xFF000082, so stale texels cannot pass for new ones.
        for (std::size_t i = 0; i < texels.size(); ++i)
            texels[i] = 0xFF000000 | static_cast<std::uint32_t>(i * seed) % 0xFFFFFF;
        return texels;
    };
    const auto made = [](CpuPainter& painter, const Pixels& pixels) {
        // Made as a target, so that the same texture can be drawn from and, later in the test,
        // drawn on.
        OwnedTexture texture = painter.MakeTarget(kSize);
        painter.Update(*texture, {0, 0, kSize.x, kSize.y}, pixels.data(), kSize.x * 4);
        return texture;
    };
    const auto drawn = [&](CpuPainter& painter, Texture& picture, Texture& target) {
        Pixels pixels(static_cast<std::size_t>(kSize.x) * kSize.y);
        EXPECT_TRUE(painter.SetTarget(&target));
        painter.Draw(picture, corners, Painter::Blend::Over);
        EXPECT_TRUE(painter.Read({0, 0, kSize.x, kSize.y}, pixels.data(), kSize.x * 4));
        return pixels;
    };
    // Drawn once, by a painter that has kept nothing.
    const auto drawnOnce = [&](const Pixels& picture, const Pixels& target) {
        CpuPainter fresh;
        // Both textures are temporaries that last until the end of this statement, so they are
        // gone before the painter that made them.
        return drawn(fresh, *made(fresh, picture), *made(fresh, target));
    };
    const OwnedTexture picture = made(m_cpu, pattern(7));
    const OwnedTexture target = made(m_cpu, pattern(3));
    // Follows what the target holds, so that a fresh painter can later start from the same pixels.
    Pixels onTarget = pattern(3);
    for (int frame = 0; frame < 3; ++frame)
        onTarget = drawn(m_cpu, *picture, *target);
    // New texels, and then texels drawn on as a target.
    m_cpu.Update(*picture, {0, 0, kSize.x, kSize.y}, pattern(13).data(), kSize.x * 4);
    // The picture is opaque, so its second frame repeats the first, and two frames here must equal
    // one by the fresh painter.
    Pixels updated;
    for (int frame = 0; frame < 2; ++frame)
        updated = drawn(m_cpu, *picture, *target);
    EXPECT_EQ(updated, drawnOnce(pattern(13), onTarget));
    // The roles are swapped: the picture, which holds pattern 13, is now drawn on. Anything kept
    // from its former texels is out of date after this, which the last line checks by drawing from
    // it again.
    const Pixels drawnOn = drawn(m_cpu, *target, *picture);
    EXPECT_EQ(drawnOn, drawnOnce(updated, pattern(13)));
    EXPECT_EQ(drawn(m_cpu, *picture, *target), drawnOnce(drawnOn, updated));
}

}  // namespace
}  // namespace hearthside
