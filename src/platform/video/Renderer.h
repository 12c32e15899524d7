#pragma once

#include <span>

#include "engine/host/DrawList.h"
#include "platform/video/Quad.h"
#include "platform/video/TextureCache.h"

namespace hearthside {

/// Draws a `DrawList` in as few batches and with as few pixels as it can, since many machines have to
/// do it without a graphics card.
class Renderer {
public:
    Renderer(Painter& painter, SdlFonts& fonts) : m_painter(painter), m_cache(painter, fonts) {}

    /// Draws on the painter's current target.
    void Draw(const DrawList& frame);
    /// Works out the quads of a frame to be shown, and returns a few rectangles around the pixels in
    /// which they differ from those of the last frame shown: all of the window when it can't tell, and
    /// none when nothing that shows changed.
    std::vector<Rect> PrepareToShow(const DrawList& frame);
    /// Draws the frame prepared last on the current target, but only inside `areas`.
    void Submit(std::span<const Rect> areas);
    void Preload(const Sprite& picture) { m_cache.Preload(picture); }
    /// In the last frame drawn: how often it changed textures, and how many quads it drew in parts.
    int TextureSwitches() const { return m_textureSwitches; }
    int QuadsInParts() const { return m_quadsInParts; }
    /// Whether the last frame shown would look sharper if it were drawn again: pictures came in at the
    /// window's density, or text has come to rest at a size of its own.
    bool CanSharpen() const {
        return m_cache.Sharpened() != m_shownSharpened || m_cache.HasUnsettledGlyphs();
    }

private:
    /// Fills `m_quads` from front to back, down to the first that hides all behind it; true if one does.
    bool CollectVisibleQuads(const DrawList& frame);
    /// Where the collected quads differ from the shown ones.
    std::vector<Rect> ChangedAreas() const;
    void SetPicture(Quad& quad, const DrawCommand& command);
    void SetGlyph(Quad& quad, const Glyph& glyph, float pixelsPerUnit);
    /// Keeps the backdrop in step with the quads at the back, once they are collected.
    void FollowBackdrop(bool hasChanged);
    void DrawBackdrop();
    /// Those in front of the `behind` backmost and behind the `inFront` frontmost.
    void SubmitQuads(const Rect& area, std::size_t behind = 0, std::size_t inFront = 0);

    Painter& m_painter;
    TextureCache m_cache;
    /// The collected frame; whether a quad of it hides the black beneath.
    std::vector<Quad> m_quads;
    bool m_isCovered = false;
    glm::ivec2 m_windowSize{};
    /// The quads of the frame shown last, and what made them.
    std::vector<Quad> m_shown;
    bool m_isShownCovered = false;
    glm::ivec2 m_shownSize{};
    std::uint64_t m_shownGeneration = 0;
    std::uint64_t m_shownSharpened = 0;
    /// Whether the frame being collected is a capture.
    bool m_isStill = false;
    std::vector<SDL_Vertex> m_vertices;
    int m_textureSwitches = 0;
    int m_quadsInParts = 0;

    /// The backmost quads that stood still while those in front of them moved, drawn once over black.
    /// An area that changed is then started from a copy of it, rather than drawing every layer again:
    /// without a GPU, a sparkle over a room or confetti over a dimmed board costs little.
    OwnedTexture m_backdrop;
    glm::ivec2 m_backdropSize{};
    /// How many quads, from the back, it holds; none when it is out of date.
    std::size_t m_backdropCount = 0;
    /// Whether it is to be drawn before the areas of the frame prepared last, and whether they start from it.
    bool m_isBackdropDue = false;
    bool m_usesBackdrop = false;
    /// The fewest quads that stood still at the back in the frames that changed since the count started.
    std::size_t m_stillCount = 0;
    int m_stillFrames = 0;
};

}  // namespace hearthside
