#pragma once

#include "engine/host/DrawList.h"
#include "platform/video/Quad.h"
#include "platform/video/TextureCache.h"

namespace hearthside {

/// Draws a `DrawList` in as few batches and with as few pixels as it can, since many machines have to
/// do it without a graphics card.
class Renderer {
public:
    Renderer(SDL_Renderer& renderer, SdlFonts& fonts) : m_renderer(renderer), m_cache(renderer, fonts) {}

    /// Draws on the current target of the SDL renderer.
    void Draw(const DrawList& frame);
    void Preload(const Sprite& picture) { m_cache.Preload(picture); }
    /// In the last frame drawn.
    int TextureSwitches() const { return m_textureSwitches; }

private:
    /// Fills `m_quads` from front to back, down to the first that hides all behind it; true if one does.
    bool CollectVisibleQuads(const DrawList& frame);
    void SetPicture(Quad& quad, const DrawCommand& command);
    void SetGlyph(Quad& quad, const Glyph& glyph, float pixelsPerUnit);
    void SubmitQuads();

    SDL_Renderer& m_renderer;
    TextureCache m_cache;
    std::vector<Quad> m_quads;
    std::vector<SDL_Vertex> m_vertices;
    int m_textureSwitches = 0;
};

}  // namespace hearthside
