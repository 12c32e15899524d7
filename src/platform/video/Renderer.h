#pragma once

#include <span>

#include "engine/host/DrawList.h"
#include "platform/video/Quad.h"
#include "platform/video/TextureCache.h"

namespace hearthside {

class ChangedAreas;

/// Which cells of a coarse grid over the window some rectangles touch, or the pixels beside them.
class CellMarks {
public:
    explicit CellMarks(int cell) : m_cell(cell) {}
    void Clear(glm::ivec2 windowSize);
    bool Touches(const Rect& rect) const;
    void Mark(const Rect& rect);
    /// The runs of marked cells along each row of cells, cut to `area`.
    std::vector<Rect> MarkedWithin(const Rect& area) const;

private:
    template <class Visit>
    bool AnyCell(const Rect& rect, const Visit& visit) const;

    int m_cell;
    glm::ivec2 m_cells{};
    std::vector<std::uint8_t> m_marks;
};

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
    /// Draws the frame prepared last on the current target, but only inside `areas`, and ends it. Only
    /// when those are the areas prepared may the target be taken to hold the frame shown last.
    void Submit(std::span<const Rect> areas);
    void Preload(const Sprite& picture) { m_cache.Preload(picture); }
    /// In the last frame drawn: how often it changed textures, and how many quads it drew in parts.
    int TextureSwitches() const { return m_textureSwitches; }
    int QuadsInParts() const { return m_quadsInParts; }
    /// How many quads it drew in the areas of the last frame, counted in each.
    int QuadsDrawn() const { return m_quadsDrawn; }
    /// Whether the last frame shown would look sharper if it were drawn again: pictures came in at the
    /// window's density, or text has come to rest at a size of its own.
    bool CanSharpen() const {
        return m_cache.Sharpened() != m_shownSharpened || m_cache.HasUnsettledGlyphs();
    }

private:
    /// Fills `m_quads` from front to back, down to the first that hides all behind it; true if one does.
    bool CollectVisibleQuads(const DrawList& frame);
    /// On a target that holds the frame shown last when `isShownKept`, so that an area starts from a copy
    /// of the backdrop only where that frame showed something else.
    void DrawAreas(std::span<const Rect> areas, bool isShownKept);
    /// Whether the quads shown can't be compared with those collected.
    bool IsShownOutOfDate() const;
    /// Where the collected quads differ from the shown ones, but for what an opaque quad that is as it
    /// was hides. Each that is as one shown was takes over how long that stood still, and whether the
    /// backdrop holds it.
    std::vector<Rect> Compare();
    /// The areas of the quads that came and went, by their places in the collected and the shown lists,
    /// but for what the opaque ones among those that are as they were hide.
    std::vector<Rect> ChangesThatShow(std::span<const std::size_t> added, std::span<const std::size_t> gone,
                                      std::span<const std::pair<std::size_t, std::size_t>> alike);
    void SetPicture(Quad& quad, const DrawCommand& command);
    void SetGlyph(Quad& quad, const Glyph& glyph, float pixelsPerUnit);
    /// Chooses, once the quads are compared, which of them the backdrop holds: those that stood still,
    /// with nothing that it leaves out behind them.
    void FollowBackdrop(std::span<const Rect> changed);
    /// Draws the backdrop again where what it holds changed.
    void RepairBackdrop();
    /// Pixels that a quad hides, and its places in the collected list and, as it was, in the shown one.
    struct Cover {
        Rect pixels;
        std::size_t place;
        std::size_t shownPlace = 0;
    };
    /// Keeps the few largest.
    static void KeepLargest(std::vector<Cover>& covers);

    enum class Layers { All, Backdrop, Front };
    static bool IsIn(const Quad& quad, Layers layers);
    /// Those inside `area`, of all or of those that the backdrop holds or leaves out, but for what the
    /// `covers` of those in front of each hide; how many.
    int SubmitQuads(const Rect& area, Layers layers = Layers::All, std::span<const Cover> covers = {});
    /// The pixels that quads of those layers hide, as they are now; and the largest of them inside `area`.
    std::vector<Cover> CoversOf(Layers layers) const;
    static std::vector<Cover> CoversWithin(std::span<const Cover> covers, const Rect& area);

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
    int m_quadsDrawn = 0;

    static constexpr int kBackdropCell = 64;
    /// Quads that stood still while others moved in front of them, drawn over black: an area that
    /// changed is started from a copy of it, rather than drawing every layer again. Without a GPU, a
    /// sparkle over a room or confetti over a dimmed board costs little, and an explosion over the
    /// board draws none of the pieces that it leaves alone.
    OwnedTexture m_backdrop;
    glm::ivec2 m_backdropSize{};
    /// Whether the frame prepared last starts its areas from a copy of it.
    bool m_usesBackdrop = false;
    /// Whether it holds nothing but the quads marked as in it.
    bool m_isBackdropBlank = false;
    /// Where it is to be drawn again before those areas, as the quads that it holds changed.
    std::vector<Rect> m_backdropRepairs;
    /// The changing frames since quads last came into it.
    int m_framesSinceJoining = 0;
    /// Where the quads that it leaves out lie, and those that changed in this frame, worked out from the
    /// back.
    CellMarks m_cellsInFront{kBackdropCell};
    CellMarks m_cellsMoving{kBackdropCell};
    /// Where the window may show other than the backdrop: under the quads that it left out in the frame
    /// shown last, and where it is drawn again. Elsewhere an area need not start from a copy of it.
    CellMarks m_cellsToRestore{16};
    /// The cells that the quads that it left out drew on in the frame shown last.
    CellMarks m_cellsInFrontShown{16};
    /// The areas that the frame prepared last changed in.
    std::vector<Rect> m_prepared;
};

}  // namespace hearthside
