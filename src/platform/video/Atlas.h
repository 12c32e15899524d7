#pragma once

#include <array>
#include <list>

#include <stb/stb_rect_pack.h>

#include "platform/video/Bitmap.h"

namespace hearthside {

/// Where some pixels lie on the graphics card.
struct TextureRegion {
    /// Null when there is nothing to draw.
    SDL_Texture* texture = nullptr;
    Rect uv = kUnitRect;
    glm::ivec2 size{};
    /// In fractions of `uv`.
    Footprints footprints;
};

/// A filtered texture for a `Bitmap`'s pixels.
Texture MakeTexture(SDL_Renderer& renderer, glm::ivec2 size);

/// Packs small bitmaps into large textures, because a change of texture costs more than many sprites.
/// Nothing is taken out singly: its owner clears it once most of it has gone stale.
class Atlas {
public:
    /// Not a power of two, whose rows would all compete for the same lines of a processor's cache.
    static constexpr int kPageSide = 2800;

    explicit Atlas(SDL_Renderer& renderer) : m_renderer(renderer) {}

    TextureRegion Add(const Bitmap& bitmap);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    /// Ends every region, and keeps one empty page.
    void Clear();

private:
    struct Page {
        void Empty();

        Texture texture;
        stbrp_context packer;
        std::array<stbrp_node, kPageSide> skyline;
    };

    SDL_Renderer& m_renderer;
    std::list<Page> m_pages;
};

}  // namespace hearthside
