// What the processor's drawing costs by the pixel: pictures drawn over a 1280x720 window, upright and
// turned, blended and not, each for a second.
//
//     build/release/bin/raster_bench

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "platform/video/Raster.h"

namespace hearthside {
namespace {

constexpr glm::ivec2 kWindow{1280, 720};

/// With a column and a row that repeat the last, as a painter keeps it.
struct Picture {
    explicit Picture(glm::ivec2 size) : pixels(static_cast<std::size_t>(size.x + 1) * (size.y + 1)) {
        rows = {pixels.data(), size.x + 1, size};
        for (int y = 0; y <= size.y; ++y) {
            for (int x = 0; x <= size.x; ++x) {
                const auto alpha = static_cast<std::uint32_t>((x * 7 + y * 3) % 256);
                rows.Row(y)[x] = alpha << 24 | (alpha * 3 / 4) << 16 | (alpha / 2) << 8 | alpha / 4;
            }
        }
    }

    std::vector<std::uint32_t> pixels;
    PixelRows rows;
};

/// Two triangles that cover `size` pixels about the window's centre, turned by `degrees`.
std::array<SDL_Vertex, 6> QuadOf(Vec2 size, float degrees, SDL_Color colour) {
    const float radians = degrees * 3.14159265F / 180;
    const Vec2 across = Vec2(std::cos(radians), std::sin(radians)) * size.x / 2.0F;
    const Vec2 down = Vec2(-std::sin(radians), std::cos(radians)) * size.y / 2.0F;
    const Vec2 centre = Vec2(kWindow) / 2.0F + 0.3F;
    const auto corner = [&](float x, float y) {
        const Vec2 at = centre + across * (2 * x - 1) + down * (2 * y - 1);
        return SDL_Vertex{{at.x, at.y}, colour, {x, y}};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
}

void Measure(const char* what, const Picture& picture, Vec2 size, float degrees, SDL_Color colour,
             bool isBlended) {
    std::vector<std::uint32_t> window(static_cast<std::size_t>(kWindow.x) * kWindow.y, 0xFF336699);
    const PixelRows target{window.data(), kWindow.x, kWindow};
    const SDL_Rect clip{0, 0, kWindow.x, kWindow.y};
    const std::array<SDL_Vertex, 6> quad = QuadOf(size, degrees, colour);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    int frames = 0;
    while (Clock::now() - start < std::chrono::seconds(1)) {
        raster::DrawTriangle(target, clip, picture.rows, &quad[0], isBlended);
        raster::DrawTriangle(target, clip, picture.rows, &quad[3], isBlended);
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    fmt::print("{:<40} {:6.2f} ns a pixel\n", what, seconds * 1e9 / (frames * double{size.x} * size.y));
}

}  // namespace
}  // namespace hearthside

int main() {
    using namespace hearthside;
    const Picture small({256, 256});
    const Picture large({1400, 1400});
    // As large as turning rays behind a prize: more than a core's own cache holds.
    const Picture rays({512, 512});
    constexpr SDL_Color kWhite{255, 255, 255, 255};
    constexpr SDL_Color kFaded{150, 150, 150, 150};
    Measure("upright, at its own size, blended", small, {256, 256}, 0, kWhite, true);
    Measure("upright, at its own size, not blended", small, {256, 256}, 0, kWhite, false);
    Measure("upright, stretched, blended", small, {700, 500}, 0, kWhite, true);
    Measure("upright, shrunk, blended", large, {700, 700}, 0, kWhite, true);
    Measure("upright, stretched, faded", small, {700, 500}, 0, kFaded, true);
    Measure("turned, stretched, blended", small, {600, 400}, 33, kWhite, true);
    Measure("turned, shrunk, blended", large, {600, 600}, 33, kWhite, true);
    Measure("turned, a little shrunk, tinted", rays, {460, 460}, 33, {255, 217, 112, 255}, true);
    return 0;
}
