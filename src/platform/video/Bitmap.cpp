#include "platform/video/Bitmap.h"

#include <algorithm>

#include <SDL_image.h>

namespace hearthside {

Bitmap::Bitmap(glm::ivec2 size, std::uint32_t pixel) : m_size(size), m_pixels(Area(), pixel) {}

Bitmap::Bitmap(const Surface& surface) {
    const Surface converted(surface ? SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0) : nullptr);
    if (!converted)
        return;
    *this = Bitmap({converted->w, converted->h}, 0);
    SDL_PremultiplyAlpha(m_size.x, m_size.y, kFormat, converted->pixels, converted->pitch, kFormat,
                         m_pixels.data(), Pitch());
}

Bitmap Bitmap::Decode(std::string_view png) {
    // The decoder's own start-up is not safe on two threads at once.
    [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG);
    const Stream stream = StreamOf(png);
    return Bitmap(Surface(stream && IMG_isPNG(stream.get()) ? IMG_LoadPNG_RW(stream.get()) : nullptr));
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(m_pixels, [](std::uint32_t pixel) { return pixel >> 24 == SDL_ALPHA_OPAQUE; });
}

SDL_Rect Bitmap::Ink() const {
    glm::ivec2 min = m_size;
    glm::ivec2 max{};
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < m_size.x; ++x) {
            if (AlphaAt(x, y) == SDL_ALPHA_TRANSPARENT)
                continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x + 1, y + 1});
        }
    }
    return max.x > 0 ? SDL_Rect{min.x, min.y, max.x - min.x, max.y - min.y} : SDL_Rect{};
}

Bitmap Bitmap::Cut(const SDL_Rect& part) const {
    Bitmap cut({part.w, part.h}, 0);
    auto target = cut.m_pixels.begin();
    for (int y = part.y; y < part.y + part.h; ++y) {
        const int row = std::clamp(y, 0, m_size.y - 1) * m_size.x;
        for (int x = part.x; x < part.x + part.w; ++x)
            *target++ = m_pixels[row + std::clamp(x, 0, m_size.x - 1)];
    }
    return cut;
}

Bitmap Bitmap::WithMargin() const {
    Bitmap framed(m_size + 2, 0);
    for (int y = 0; y < m_size.y; ++y)
        std::copy_n(&m_pixels[y * m_size.x], m_size.x, &framed.m_pixels[(y + 1) * framed.m_size.x + 1]);
    return framed;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((m_size + 1) / 2, 0);
    SDL_SoftStretchLinear(View().get(), nullptr, half.View().get(), nullptr);
    return half;
}

void Bitmap::CopyTo(SDL_Texture* texture, glm::ivec2 corner) const {
    const SDL_Rect target{corner.x, corner.y, m_size.x, m_size.y};
    SDL_UpdateTexture(texture, &target, m_pixels.data(), Pitch());
}

Surface Bitmap::View() const {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(m_pixels.data()), m_size.x,
                                                      m_size.y, SDL_BITSPERPIXEL(kFormat), Pitch(), kFormat));
}

}  // namespace hearthside
