#pragma once

#include <array>
#include <list>

#include <stb/stb_rect_pack.h>

#include "platform/video/Bitmap.h"

namespace hearthside {

/// Where drawing a picture changes anything, in fractions of its `uv`; empty for everywhere. Those from
/// `opaqueFrom` on are opaque throughout.
struct Footprint {
    std::vector<Rect> parts;
    std::size_t opaqueFrom = 0;
    /// The shares of the whole that all of `parts` and the opaque ones cover.
    float share = 1;
    float opaqueShare = 0;

    Footprint() = default;
    Footprint(std::vector<Rect> rectangles, std::size_t firstOpaque);
};

/// Where some pixels lie on the graphics card.
struct TextureRegion {
    /// Null when there is nothing to draw.
    SDL_Texture* texture = nullptr;
    Rect uv = kUnitRect;
    glm::ivec2 size{};
    /// For an upright quad, and for a turned one.
    Footprint footprint;
    Footprint turnedFootprint;

    void SetFootprint(Bitmap::Footprint parts);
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
