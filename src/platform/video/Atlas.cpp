/*
 * Places bitmaps on square pages and returns where each one landed. Only the newest page is tried,
 * and a new one is opened when that has no room.
 */
#define STB_RECT_PACK_IMPLEMENTATION
#include "platform/video/Atlas.h"

namespace hearthside {

void Atlas::Page::Empty() {
    // The packer keeps pointers into skyline, so a page must never move in memory; the list sees
    // to that.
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
        page.texture = m_painter.MakeTexture({kPageSide, kPageSide});
        page.Empty();
        if (!page.texture)
            return {};
        // Not even an empty page has room for a bitmap with a side above 2798.
        if (!stbrp_pack_rects(&page.packer, &place, 1))
            return {};
    }
    Texture* texture = m_pages.back().texture.get();
    bitmap.Cut({-1, -1, place.w, place.h}).CopyTo(m_painter, *texture, {place.x, place.y});

    // Skips the repeated edge: a bitmap packed at 0, 0 starts at pixel 1, 1.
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
