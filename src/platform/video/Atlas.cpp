#define STB_RECT_PACK_IMPLEMENTATION
#include "platform/video/Atlas.h"

namespace hearthside {

Texture MakeTexture(SDL_Renderer& renderer, glm::ivec2 size) {
    Texture texture(SDL_CreateTexture(&renderer, Bitmap::kFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Atlas::Page::Empty() {
    stbrp_init_target(&packer, kPageSide, kPageSide, skyline.data(), kPageSide);
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.IsEmpty())
        return {};
    // A repeated edge keeps the neighbours out of the filter, and lets tiles meet without a seam.
    const glm::ivec2 size = bitmap.Size();
    stbrp_rect place{.w = size.x + 2, .h = size.y + 2};
    if (m_pages.empty() || !stbrp_pack_rects(&m_pages.back().packer, &place, 1)) {
        Page& page = m_pages.emplace_back();
        page.texture = MakeTexture(m_renderer, {kPageSide, kPageSide});
        page.Empty();
        if (!stbrp_pack_rects(&page.packer, &place, 1))
            return {};
    }
    SDL_Texture* texture = m_pages.back().texture.get();
    bitmap.Cut({-1, -1, place.w, place.h}).CopyTo(texture, {place.x, place.y});

    const Vec2 corner(place.x + 1, place.y + 1);
    return {texture, {corner / float{kPageSide}, (corner + Vec2(size)) / float{kPageSide}}, size};
}

void Atlas::Clear() {
    if (m_pages.empty())
        return;
    m_pages.resize(1);
    m_pages.front().Empty();
}

}  // namespace hearthside
