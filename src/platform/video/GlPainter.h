#pragma once

#include "platform/Sdl.h"
#include "platform/video/Painter.h"

namespace hearthside {

/// SDL unloads the graphics drivers with its video, and they would leak their tables each time: this
/// keeps those that are loaded until the process ends.
void KeepGraphicsDriversLoaded();

/// Draws with an SDL renderer, in practice its OpenGL.
class GlPainter : public Painter {
public:
    explicit GlPainter(SDL_Renderer& renderer) : m_renderer(renderer) {}

    OwnedTexture MakeTexture(glm::ivec2 size) override;
    OwnedTexture MakeTarget(glm::ivec2 size) override;
    void Update(Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) override;
    bool SetTarget(Texture* target) override;
    Texture* Target() const override { return m_target; }
    void SetClip(const SDL_Rect* area) override;
    void FillBlack() override;
    void Copy(const Texture& from, const SDL_Rect& area) override;
    void Draw(const Texture& texture, std::span<const SDL_Vertex> triangles, Blend blend) override;
    void Flush() override { SDL_RenderFlush(&m_renderer); }
    bool Read(const SDL_Rect& area, void* pixels, int pitch) override;
    /// Each goes over all the frame's batches again, so a few.
    std::size_t MostAreas() const override { return 16; }
    bool DrawsByThePixel() const override { return false; }

private:
    SDL_Renderer& m_renderer;
    Texture* m_target = nullptr;
    bool m_isClipped = false;
};

}  // namespace hearthside
