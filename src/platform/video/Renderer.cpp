#include "platform/video/Renderer.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "platform/video/ChangedAreas.h"

namespace hearthside {
namespace {

/// Text that is scaled up is rasterised at few sizes, so that a tween does not flood the atlas.
constexpr float kGlyphStep = 1.5F;
constexpr float kMaxGlyphStretch = 1.2F;
constexpr float kMaxGlyphEm = 320;
/// A glyph drawn this much larger or smaller than its pixels is not at its own size.
constexpr float kMostGlyphMisfit = 0.002F;
/// Beyond this many texels to a pixel, filtering skips some and a picture sparkles.
constexpr float kMaxTexelsPerPixel = 2.2F;
/// What a part of a picture's footprint costs without a GPU, in the pixels that it must save: its
/// corners, and the pixels along its edges that are shaded in part. A cell of a turned quad's footprint
/// costs as much, measured: cells are small, each two triangles of short rows, and the processor passes
/// over the clear texels that they would leave out at about a third of a pixel's cost.
constexpr float kPixelsPerPart = 1500;
/// The share of a pixel's cost that it saves when it need not be blended, and what a batch of its own
/// costs in pixels.
constexpr float kUnblendedSaving = 0.6F;
constexpr float kPixelsPerBatch = 4000;
/// How many changing frames a quad must stand still for before the backdrop takes it. It takes more at
/// most this often.
constexpr int kBackdropFrames = 10;
/// The share of the window that a frame may change and still take more quads into the backdrop.
constexpr float kMostChangedToJoin = 0.5F;
/// A quad that hides at least this many pixels, and at most this many of the largest, hide what changes
/// behind them.
constexpr float kLeastCover = 32 * 32;
constexpr std::size_t kMostCovers = 8;
/// Drawing a quad in pieces around what quads in front of it hide costs more batches and the rows of
/// each again: it is worth it for this many pixels hidden, and this many for each row walked again.
constexpr float kLeastHidden = 64 * 64;
constexpr float kHiddenPerRow = 128;
/// The pictures' own files have 1.5 pixels a canvas unit, their dense twins twice as many. The twins are
/// drawn once the window would stretch the files noticeably, and until it shrinks well below that, so
/// that a window resized about the boundary does not load them again and again.
constexpr float kDenseFrom = 1.6F;
constexpr float kPlainFrom = 1.5F;

SDL_Color VertexColour(const Colour& colour, Blend blend) {
    const auto byte = [](float value) {
        return static_cast<Uint8>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F);
    };
    const float alpha = std::min(colour.a, 1.0F);
    return {byte(colour.r * alpha), byte(colour.g * alpha), byte(colour.b * alpha),
            byte(blend == Blend::Add ? 0 : alpha)};
}

/// How many pixels a unit covers along each of a transform's own axes.
Vec2 ScaleOf(const Transform& transform) {
    return {glm::length(transform.columns[0]), glm::length(transform.columns[1])};
}

/// Whether it lies over the centre of every pixel of `screen`.
bool Fills(const Quad& quad, const Rect& screen) {
    const Rect bounds = quad.Bounds();
    return quad.IsUpright() && bounds.Contains(screen.min + 0.4F) && bounds.Contains(screen.max - 0.4F);
}

/// Leaves the parts of `pieces` outside `hole`.
void SubtractFrom(std::vector<Rect>& pieces, const Rect& hole) {
    for (std::size_t i = pieces.size(); i-- > 0;) {
        const Rect piece = pieces[i];
        const Rect inside = piece.Intersection(hole);
        if (inside.IsEmpty())
            continue;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        // Above and below the hole, across the whole piece; beside it, as high as the hole.
        const Rect around[] = {{piece.min, {piece.max.x, inside.min.y}},
                               {{piece.min.x, inside.max.y}, piece.max},
                               {{piece.min.x, inside.min.y}, {inside.min.x, inside.max.y}},
                               {{inside.max.x, inside.min.y}, {piece.max.x, inside.max.y}}};
        for (const Rect& part : around) {
            if (!part.IsEmpty())
                pieces.push_back(part);
        }
    }
}

/// Cuts out of `pieces` what those of `covers` that `isInFront` hide.
template <class Covers, class IsInFront>
void SubtractCovers(std::vector<Rect>& pieces, const Covers& covers, IsInFront isInFront) {
    for (const auto& cover : covers) {
        if (isInFront(cover))
            SubtractFrom(pieces, cover.pixels);
    }
}

/// Whether drawing a quad only in the `pieces` of `reached` that show leaves out enough to pay for them:
/// each piece has batches and rows of its own to be walked.
bool IsWorthCutting(const Rect& reached, std::span<const Rect> pieces) {
    float shown = 0;
    float rows = 0;
    for (const Rect& piece : pieces) {
        shown += piece.Area();
        rows += piece.Size().y;
    }
    return reached.Area() - shown >= std::max(kLeastHidden, (rows - reached.Size().y) * kHiddenPerRow);
}

}  // namespace

void CellMarks::Clear(glm::ivec2 windowSize) {
    m_cells = windowSize / m_cell + 1;
    m_marks.assign(static_cast<std::size_t>(m_cells.x) * m_cells.y, 0);
}

template <class Visit>
bool CellMarks::AnyCell(const Rect& rect, const Visit& visit) const {
    if (rect.IsEmpty())
        return false;
    // Filtering may reach a pixel beyond a quad's edge.
    const glm::ivec2 min =
        glm::clamp(glm::ivec2(glm::floor(rect.min - 1.0F)) / m_cell, glm::ivec2(0), m_cells - 1);
    const glm::ivec2 max =
        glm::clamp(glm::ivec2(glm::ceil(rect.max + 1.0F)) / m_cell, glm::ivec2(0), m_cells - 1);
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            if (visit(static_cast<std::size_t>(y) * m_cells.x + x))
                return true;
        }
    }
    return false;
}

bool CellMarks::Touches(const Rect& rect) const {
    return AnyCell(rect, [&](std::size_t cell) { return m_marks[cell] != 0; });
}

void CellMarks::Mark(const Rect& rect) {
    AnyCell(rect, [&](std::size_t cell) {
        m_marks[cell] = 1;
        return false;
    });
}

std::vector<Rect> CellMarks::MarkedWithin(const Rect& area) const {
    std::vector<Rect> runs;
    if (area.IsEmpty() || m_marks.empty())
        return runs;
    const glm::ivec2 min = glm::clamp(glm::ivec2(glm::floor(area.min)) / m_cell, glm::ivec2(0), m_cells - 1);
    const glm::ivec2 max =
        glm::clamp(glm::ivec2(glm::ceil(area.max) - 1.0F) / m_cell, glm::ivec2(0), m_cells - 1);
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x;) {
            if (m_marks[static_cast<std::size_t>(y) * m_cells.x + x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= max.x && m_marks[static_cast<std::size_t>(y) * m_cells.x + x] != 0)
                ++x;
            const Rect run =
                Rect{Vec2(start, y) * float(m_cell), Vec2(x, y + 1) * float(m_cell)}.Intersection(area);
            if (!run.IsEmpty())
                runs.push_back(run);
        }
    }
    return runs;
}

void Renderer::Draw(const DrawList& frame) {
    // A capture is seen once: it can't wait for pictures to come in at the window's density.
    m_isStill = true;
    m_isCovered = CollectVisibleQuads(frame);
    m_isStill = false;
    m_usesBackdrop = false;
    const Rect screen{{0, 0}, frame.windowSize};
    DrawAreas({&screen, 1}, false);
    m_cache.EndFrame(false);
}

std::vector<Rect> Renderer::PrepareToShow(const DrawList& frame) {
    m_shownSharpened = m_cache.Sharpened();
    m_isCovered = CollectVisibleQuads(frame);
    m_backdropRepairs.clear();
    std::vector<Rect> changed = Compare();
    FollowBackdrop(changed);
    m_prepared = changed;
    if (m_usesBackdrop) {
        m_cellsToRestore = m_cellsInFrontShown;
        for (const Rect& repair : m_backdropRepairs)
            m_cellsToRestore.Mark(repair);
    }
    // Of a quad in parts, only those change the window.
    m_cellsInFrontShown.Clear(m_windowSize);
    for (const Quad& quad : m_quads) {
        if (quad.isInBackdrop)
            continue;
        if (!quad.parts) {
            m_cellsInFrontShown.Mark(quad.touched);
            continue;
        }
        for (const Rect& part : *quad.parts)
            m_cellsInFrontShown.Mark(quad.BoundsOf(part));
    }
    m_shown = m_quads;
    m_isShownCovered = m_isCovered;
    m_shownSize = frame.windowSize;
    m_shownGeneration = m_cache.Generation();
    return changed;
}

void Renderer::Submit(std::span<const Rect> areas) {
    // Other areas than those prepared, such as the whole window, are drawn where the target may not
    // hold the frame shown last: after a swap, or on a surface of its own.
    DrawAreas(areas, std::ranges::equal(areas, m_prepared));
    m_cache.EndFrame();
}

void Renderer::DrawAreas(std::span<const Rect> areas, bool isShownKept) {
    m_textureSwitches = 0;
    m_quadsInParts = 0;
    m_quadsDrawn = 0;
    if (m_usesBackdrop)
        RepairBackdrop();
    const Layers layers = m_usesBackdrop ? Layers::Front : Layers::All;
    const std::vector<Cover> frameCovers =
        m_painter.DrawsByThePixel() ? CoversOf(layers) : std::vector<Cover>{};
    for (const Rect& area : areas) {
        const SDL_Rect pixels = PixelsOf(area);
        if (pixels.w <= 0 || pixels.h <= 0)
            continue;
        const bool isWhole = area == Rect{{0, 0}, m_windowSize};
        const std::vector<Cover> covers = CoversWithin(frameCovers, area);
        m_painter.SetClip(isWhole && !m_usesBackdrop ? nullptr : &pixels);
        if (m_usesBackdrop) {
            std::vector<Rect> parts = isShownKept ? m_cellsToRestore.MarkedWithin(area) : std::vector{area};
            SubtractCovers(parts, covers, [](const Cover&) { return true; });
            for (const Rect& part : parts)
                m_painter.Copy(*m_backdrop, PixelsOf(part));
        } else if (!m_isCovered) {
            m_painter.FillBlack();
        }
        m_quadsDrawn += SubmitQuads(area, layers, covers);
        m_painter.SetClip(nullptr);
    }
    // The textures drawn from may go at the end of the frame.
    m_painter.Flush();
}

bool Renderer::IsShownOutOfDate() const {
    return m_windowSize != m_shownSize || m_cache.Generation() != m_shownGeneration ||
           m_isCovered != m_isShownCovered;
}

void Renderer::FollowBackdrop(std::span<const Rect> changed) {
    m_usesBackdrop = false;
    if (IsShownOutOfDate()) {
        // Nothing is taken over from the quads shown, and what the backdrop holds may have changed.
        m_isBackdropBlank = false;
        m_framesSinceJoining = 0;
        return;
    }
    // Quads come into it in a frame that draws little, rather than adding to one that is busy.
    float changedPixels = 0;
    for (const Rect& area : changed)
        changedPixels += area.Area();
    const bool mayJoin = !changed.empty() && ++m_framesSinceJoining >= kBackdropFrames &&
                         changedPixels < kMostChangedToJoin * m_windowSize.x * m_windowSize.y;
    if (mayJoin)
        m_framesSinceJoining = 0;
    // From the back: the backdrop may hold a quad only where none that it leaves out lies behind it, so
    // that what is drawn over a copy of it is all in front of all that it holds.
    m_cellsInFront.Clear(m_windowSize);
    m_cellsMoving.Clear(m_windowSize);
    bool holdsAny = false;
    bool hasJoined = false;
    for (auto quad = m_quads.rbegin(); quad != m_quads.rend(); ++quad) {
        const Rect bounds = quad->touched;
        const bool isClear = !m_cellsInFront.Touches(bounds);
        // One with something moving behind it waits until that has kept away for as long, rather than
        // coming and going with each blink of it.
        if (quad->stillFrames == 0)
            m_cellsMoving.Mark(bounds);
        else if (m_cellsMoving.Touches(bounds))
            quad->stillFrames = 0;
        if (quad->isInBackdrop && !isClear) {
            quad->isInBackdrop = false;
            m_backdropRepairs.push_back(bounds);
        } else if (!quad->isInBackdrop && isClear && mayJoin && quad->stillFrames >= kBackdropFrames) {
            quad->isInBackdrop = true;
            m_backdropRepairs.push_back(bounds);
            hasJoined = true;
        }
        if (!quad->isInBackdrop)
            m_cellsInFront.Mark(bounds);
        holdsAny |= quad->isInBackdrop;
    }
    if (hasJoined && !m_isBackdropBlank) {
        // What it held before is drawn over where it holds nothing now.
        m_backdropRepairs = {Rect{{0, 0}, m_windowSize}};
        m_isBackdropBlank = true;
    }
    if (!holdsAny) {
        m_backdropRepairs.clear();
        m_isBackdropBlank = false;
    }
    m_usesBackdrop = holdsAny;
}

void Renderer::RepairBackdrop() {
    if (m_backdropRepairs.empty())
        return;
    if (m_backdropSize != m_windowSize || !m_backdrop) {
        m_backdropSize = m_windowSize;
        m_backdrop = m_painter.MakeTarget(m_windowSize);
        m_backdropRepairs = {Rect{{0, 0}, m_windowSize}};
        m_cellsToRestore.Mark(m_backdropRepairs.front());
    }
    Texture* target = m_painter.Target();
    if (!m_backdrop || !m_painter.SetTarget(m_backdrop.get())) {
        // The window is drawn whole from what the frame holds, and the backdrop is begun again.
        for (std::vector<Quad>* quads : {&m_quads, &m_shown}) {
            for (Quad& quad : *quads)
                quad.isInBackdrop = false;
        }
        m_usesBackdrop = false;
        m_isBackdropBlank = false;
        return;
    }
    hearthside::ChangedAreas repairs(m_windowSize);
    for (const Rect& area : m_backdropRepairs)
        repairs.Add(area);
    for (const Rect& area : repairs.Cover()) {
        const SDL_Rect pixels = PixelsOf(area);
        m_painter.SetClip(&pixels);
        m_painter.FillBlack();
        SubmitQuads(area, Layers::Backdrop);
    }
    m_painter.SetClip(nullptr);
    m_painter.SetTarget(target);
    m_backdropRepairs.clear();
}

std::vector<Rect> Renderer::Compare() {
    const Rect screen{{0, 0}, m_windowSize};
    if (IsShownOutOfDate())
        return {screen};
    // A particle born or gone shifts all the quads behind it: the two lists are walked side by side, and
    // where they part, the nearest place where they meet again is sought a few quads ahead in each.
    // Where two that differ right after a run of those alike are not one picture moved, a whole effect
    // may have come or gone at once, and the place is sought further on one side.
    constexpr std::size_t kLookAhead = 6;
    constexpr std::size_t kFarAhead = 64;
    const auto isMoved = [](const Quad& quad, const Quad& shown) {
        return quad.texture == shown.texture && quad.area == shown.area && quad.uv == shown.uv;
    };
    // The quads that are as they were, by their places in both lists, and those that came and went.
    std::vector<std::pair<std::size_t, std::size_t>> alike;
    std::vector<std::size_t> added;
    std::vector<std::size_t> gone;
    const auto takeOver = [&](std::size_t i, std::size_t j) {
        m_quads[i].stillFrames = m_shown[j].stillFrames + 1;
        m_quads[i].isInBackdrop = m_shown[j].isInBackdrop;
        alike.emplace_back(i, j);
    };
    // What stands still at the back first, however much came or went in front of it.
    std::size_t count = m_quads.size();
    std::size_t shownCount = m_shown.size();
    while (count > 0 && shownCount > 0 && m_quads[count - 1] == m_shown[shownCount - 1])
        takeOver(--count, --shownCount);
    std::size_t i = 0;
    std::size_t j = 0;
    bool mayLookFar = true;
    while (i < count && j < shownCount) {
        if (m_quads[i] == m_shown[j]) {
            takeOver(i++, j++);
            mayLookFar = true;
            continue;
        }
        // Each quad that differs, unless skipping a few on either side finds the two alike again. One
        // picture moved, as a particle is, is most likely just that, once a step either way is tried.
        std::size_t skipped = 1;
        std::size_t shownSkipped = 1;
        const bool isOneStep = (i + 1 < count && m_quads[i + 1] == m_shown[j]) ||
                               (j + 1 < shownCount && m_quads[i] == m_shown[j + 1]);
        bool isFound = !isOneStep && isMoved(m_quads[i], m_shown[j]);
        for (std::size_t distance = 1; distance <= 2 * kLookAhead && !isFound; ++distance) {
            for (std::size_t ahead = 0; ahead <= distance && !isFound; ++ahead) {
                const std::size_t shownAhead = distance - ahead;
                if (ahead <= kLookAhead && shownAhead <= kLookAhead && i + ahead < count &&
                    j + shownAhead < shownCount && m_quads[i + ahead] == m_shown[j + shownAhead]) {
                    skipped = ahead;
                    shownSkipped = shownAhead;
                    isFound = true;
                }
            }
        }
        for (std::size_t ahead = kLookAhead + 1; ahead <= kFarAhead && mayLookFar && !isFound; ++ahead) {
            if (i + ahead < count && m_quads[i + ahead] == m_shown[j]) {
                skipped = ahead;
                shownSkipped = 0;
                isFound = true;
            } else if (j + ahead < shownCount && m_quads[i] == m_shown[j + ahead]) {
                skipped = 0;
                shownSkipped = ahead;
                isFound = true;
            }
        }
        // Among many that change, such as a cloud of particles, the look far ahead waits for the next run.
        mayLookFar = false;
        for (; skipped > 0 && i < count; --skipped)
            added.push_back(i++);
        for (; shownSkipped > 0 && j < shownCount; --shownSkipped)
            gone.push_back(j++);
    }
    for (; i < count; ++i)
        added.push_back(i);
    for (; j < shownCount; ++j)
        gone.push_back(j);
    // The backdrop is drawn again where a quad that it held went.
    for (const std::size_t shownPlace : gone) {
        if (m_shown[shownPlace].isInBackdrop)
            m_backdropRepairs.push_back(m_shown[shownPlace].touched);
    }
    return ChangesThatShow(added, gone, alike);
}

std::vector<Rect> Renderer::ChangesThatShow(std::span<const std::size_t> added,
                                            std::span<const std::size_t> gone,
                                            std::span<const std::pair<std::size_t, std::size_t>> alike) {
    // What changed behind an opaque quad that is as it was does not show.
    std::vector<Cover> covers;
    for (const auto& [place, shownPlace] : alike) {
        if (m_quads[place].cover.Area() >= kLeastCover)
            covers.push_back({m_quads[place].cover, place, shownPlace});
    }
    KeepLargest(covers);
    hearthside::ChangedAreas changed(m_windowSize, m_painter.MostAreas());
    std::vector<Rect> pieces;
    const auto addUncovered = [&](const Rect& area, auto isInFront) {
        pieces.assign(1, area);
        SubtractCovers(pieces, covers, isInFront);
        for (const Rect& piece : pieces)
            changed.Add(piece);
    };
    for (const std::size_t place : added)
        addUncovered(m_quads[place].touched, [&](const Cover& cover) { return cover.place < place; });
    for (const std::size_t shownPlace : gone) {
        addUncovered(m_shown[shownPlace].touched,
                     [&](const Cover& cover) { return cover.shownPlace < shownPlace; });
    }
    return changed.Cover();
}

bool Renderer::CollectVisibleQuads(const DrawList& frame) {
    if (frame.pixelsPerUnit >= kDenseFrom)
        m_cache.SetDensity(2);
    else if (frame.pixelsPerUnit <= kPlainFrom)
        m_cache.SetDensity(1);
    const Rect screen{{0, 0}, frame.windowSize};
    m_windowSize = frame.windowSize;
    m_quads.clear();
    for (const DrawCommand& command : frame.commands | std::views::reverse) {
        Quad quad{.toWindow = command.toWindow,
                  .area = command.area,
                  .colour = VertexColour(command.colour, command.blend),
                  .clip = command.clip.Intersection(screen)};
        const bool isGlyph = command.glyph.code != 0;
        if (command.colour.a <= 0 || command.toWindow.IsFlat() || (!isGlyph && quad.Bounds().IsEmpty()))
            continue;

        if (isGlyph) {
            SetGlyph(quad, command.glyph, frame.pixelsPerUnit);
        } else if (command.picture) {
            SetPicture(quad, command);
        } else {
            quad.texture = m_cache.White().texture;
            quad.uv = m_cache.White().uv;
            // A smaller one is blended all the same, to stay in the batch of its neighbours.
            quad.isOpaque = quad.colour.a == SDL_ALPHA_OPAQUE && Fills(quad, screen);
            if (quad.colour.a == SDL_ALPHA_OPAQUE && quad.IsUpright())
                quad.cover = quad.PixelsInside(kUnitRect);
        }
        quad.touched = quad.Bounds();
        // A transform or an area worked out from no number draws nothing.
        const auto isNumber = [](Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); };
        if (!quad.texture || !isNumber(quad.touched.min) || !isNumber(quad.touched.max))
            continue;
        m_quads.push_back(quad);
        if (quad.isOpaque && Fills(quad, screen))
            return true;
    }
    return false;
}

void Renderer::SetPicture(Quad& quad, const DrawCommand& command) {
    const auto& [levels, isOpaque] = m_cache.PictureOf(command.picture, m_isStill);
    const Vec2 pixels = glm::abs(quad.area.Size()) * ScaleOf(quad.toWindow);
    const auto isTooFine = [&](const TextureRegion& level) {
        const Vec2 texelsPerPixel = Vec2(level.size) / pixels;
        return std::min(texelsPerPixel.x, texelsPerPixel.y) > kMaxTexelsPerPixel;
    };
    // The slices of one picture must come from one level, or they would not match where they meet.
    const bool isWhole = command.source == kUnitRect;
    const auto level =
        isWhole ? std::find_if_not(levels.begin(), levels.end() - 1, isTooFine) : levels.begin();
    quad.texture = level->texture;
    quad.uv = {level->uv.At(command.source.min), level->uv.At(command.source.max)};
    quad.isOpaque = isOpaque && quad.colour.a == SDL_ALPHA_OPAQUE;
    // Only what holds any colour is drawn, and what is opaque is not blended where it is drawn at full
    // strength, when that saves more than the parts cost. A turned quad has parts of its own, which meet
    // at shared corners: elsewhere a corner on a slanted edge is rounded off the line, and the pixels
    // beside it are blended twice or not at all.
    const bool isUpright = quad.IsUpright();
    const Footprint& footprint = isUpright ? level->footprints.upright : level->footprints.turned;
    const auto cost = static_cast<float>(footprint.parts.size()) * kPixelsPerPart;
    const float area = pixels.x * pixels.y;
    const bool covers = !quad.isOpaque && quad.colour.a == SDL_ALPHA_OPAQUE && footprint.opaqueShare > 0;
    const float saved = area * (1 - footprint.share) +
                        (covers ? area * footprint.opaqueShare * kUnblendedSaving - kPixelsPerBatch : 0);
    if (isWhole && !footprint.parts.empty() && saved > cost) {
        quad.parts = &footprint.parts;
        quad.opaqueFrom = covers ? footprint.opaqueFrom : footprint.parts.size();
        quad.ink = footprint.ink;
    }
    // Turned, the box around the whole quad may hold twice what a round picture colours.
    if (isWhole && !isUpright)
        quad.ReachOnlyInside(level->footprints.outline);
    // Upright and at full strength, it hides what lies behind its opaque texels.
    if (isUpright && quad.colour.a == SDL_ALPHA_OPAQUE) {
        // Only what the part drawn shows: a mirrored part has none.
        const Rect opaque = (isOpaque ? kUnitRect : level->footprints.cover).Intersection(command.source);
        if (!opaque.IsEmpty()) {
            const Vec2 size = command.source.Size();
            quad.cover = quad.PixelsInside(
                {(opaque.min - command.source.min) / size, (opaque.max - command.source.min) / size});
        }
    }
}

void Renderer::SetGlyph(Quad& quad, const Glyph& glyph, float pixelsPerUnit) {
    const Vec2 scale = ScaleOf(quad.toWindow);
    float density = std::min(pixelsPerUnit, kMaxGlyphEm / glyph.size);
    while (density * kMaxGlyphStretch < std::max(scale.x, scale.y) && glyph.size * density < kMaxGlyphEm)
        density *= kGlyphStep;
    const auto outlineAt = [&](float pixels) {
        return glyph.outline > 0 ? std::max(1, static_cast<int>(glyph.outline * pixels + 0.5F)) : 0;
    };
    // Text that rests at another scale than the window's, as on a wide screen, has glyphs of its own size.
    const TextureCache::CachedGlyph* cached = nullptr;
    const float drawn = std::max(scale.x, scale.y);
    if (std::abs(drawn - density) > density * kMostGlyphMisfit && glyph.size * drawn <= kMaxGlyphEm &&
        glyph.size * drawn >= 1) {
        cached = m_isStill ? &m_cache.GlyphOf(glyph.code, glyph.size * drawn, outlineAt(drawn))
                           : m_cache.SettledGlyphOf(glyph.code, glyph.size * drawn, outlineAt(drawn));
        if (cached)
            density = drawn;
    }
    if (!cached)
        cached = &m_cache.GlyphOf(glyph.code, std::max(glyph.size * density, 1.0F), outlineAt(density));
    const auto& [region, offset] = *cached;

    // Text at its own size is sharpest with its texels on the pixels.
    Vec2 pen = quad.toWindow * quad.area.min;
    if (quad.IsUpright() && glm::distance(scale, Vec2(density)) < density * kMostGlyphMisfit)
        pen = glm::round(pen);
    quad.toWindow.columns[2] = pen;
    const Vec2 topLeft = Vec2(offset.x, -offset.y) / density;
    const Vec2 size = Vec2(region.size) / density;
    quad.area = {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
    quad.texture = region.texture;
    quad.uv = region.uv;
}

void Renderer::KeepLargest(std::vector<Cover>& covers) {
    if (covers.size() <= kMostCovers)
        return;
    std::ranges::nth_element(covers, covers.begin() + kMostCovers, [](const Cover& a, const Cover& b) {
        return a.pixels.Area() > b.pixels.Area();
    });
    covers.resize(kMostCovers);
}

std::vector<Renderer::Cover> Renderer::CoversOf(Layers layers) const {
    std::vector<Cover> covers;
    for (std::size_t place = 0; place < m_quads.size(); ++place) {
        const Quad& quad = m_quads[place];
        if (IsIn(quad, layers) && quad.cover.Area() >= kLeastCover)
            covers.push_back({quad.cover, place});
    }
    return covers;
}

std::vector<Renderer::Cover> Renderer::CoversWithin(std::span<const Cover> covers, const Rect& area) {
    std::vector<Cover> within;
    for (const Cover& cover : covers) {
        const Rect inside = cover.pixels.Intersection(area);
        if (inside.Area() >= kLeastCover)
            within.push_back({inside, cover.place});
    }
    KeepLargest(within);
    return within;
}

bool Renderer::IsIn(const Quad& quad, Layers layers) {
    return layers == Layers::All || quad.isInBackdrop == (layers == Layers::Backdrop);
}

int Renderer::SubmitQuads(const Rect& area, Layers layers, std::span<const Cover> covers) {
    int switches = 0;
    int inParts = 0;
    const Texture* texture = nullptr;
    bool isOpaque = false;
    m_vertices.clear();
    const auto drawBatch = [&] {
        if (m_vertices.empty())
            return;
        m_painter.Draw(*texture, m_vertices, isOpaque ? Painter::Blend::None : Painter::Blend::Over);
        m_vertices.clear();
    };
    const auto add = [&](const Quad& quad, std::span<const Rect> parts, bool isOpaquePart) {
        if (parts.empty())
            return;
        if (quad.texture != texture || isOpaquePart != isOpaque) {
            drawBatch();
            switches += texture && quad.texture != texture ? 1 : 0;
            texture = quad.texture;
            isOpaque = isOpaquePart;
        }
        quad.Triangulate(m_vertices, parts);
    };
    const auto addWhole = [&](const Quad& quad) {
        if (quad.isOpaque) {
            add(quad, quad.BlendedParts(), true);
            return;
        }
        // Its blended and its opaque parts don't meet, so either may go first.
        add(quad, quad.BlendedParts(), false);
        add(quad, quad.OpaqueParts(), true);
    };
    const SDL_Rect areaPixels = PixelsOf(area);
    std::vector<Rect> pieces;
    int drawn = 0;
    for (std::size_t place = m_quads.size(); place-- > 0;) {
        const Quad& quad = m_quads[place];
        const Rect reached = quad.touched.Intersection(area);
        if (!IsIn(quad, layers) || reached.IsEmpty())
            continue;
        // What the opaque quads in front of it hide is left out: drawn only in the pieces around them.
        pieces.assign(1, reached);
        SubtractCovers(pieces, covers, [&](const Cover& cover) { return cover.place < place; });
        if (pieces.empty())
            continue;
        ++drawn;
        inParts += quad.parts ? 1 : 0;
        if (!IsWorthCutting(reached, pieces)) {
            addWhole(quad);
            continue;
        }
        for (const Rect& piece : pieces) {
            drawBatch();
            const SDL_Rect pixels = PixelsOf(piece);
            m_painter.SetClip(&pixels);
            addWhole(quad);
            drawBatch();
        }
        m_painter.SetClip(&areaPixels);
    }
    drawBatch();
    m_textureSwitches = std::max(m_textureSwitches, switches);
    m_quadsInParts = std::max(m_quadsInParts, inParts);
    return drawn;
}

}  // namespace hearthside
