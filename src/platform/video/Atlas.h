#pragma once

#include <array>
#include <list>

#include <stb/stb_rect_pack.h>

#include "platform/video/Bitmap.h"
#include "platform/video/Painter.h"

namespace hearthside {

/// Where some pixels lie among those that a painter draws from.
struct TextureRegion {
    /// Null when there is nothing to draw.
    const Texture* texture = nullptr;
    Rect uv = kUnitRect;
    glm::ivec2 size{};
    /// In fractions of `uv`.
    Footprints footprints;
};

/// Packs small bitmaps into large textures, because a change of texture costs more than many sprites.
/// Nothing is taken out singly: its owner clears it once most of it has gone stale.
class Atlas {
public:
    /// Not a power of two, whose rows would all compete for the same lines of a processor's cache.
    static constexpr int kPageSide = 2800;

    explicit Atlas(Painter& painter) : m_painter(painter) {}

    TextureRegion Add(const Bitmap& bitmap);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    /// Ends every region, and keeps one empty page.
    void Clear();

private:
    struct Page {
        void Empty();

        OwnedTexture texture;
        stbrp_context packer;
        std::array<stbrp_node, kPageSide> skyline;
    };

    Painter& m_painter;
    std::list<Page> m_pages;
};

}  // namespace hearthside
