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
/// How many changing frames the quads at the back must stand still for before they are drawn once
/// into the backdrop. It is drawn at most this often.
constexpr int kBackdropFrames = 10;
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

}  // namespace

void Renderer::Draw(const DrawList& frame) {
    // A capture is seen once: it can't wait for pictures to come in at the window's density.
    m_isStill = true;
    m_isCovered = CollectVisibleQuads(frame);
    m_isStill = false;
    m_usesBackdrop = false;
    m_isBackdropDue = false;
    const Rect screen{{0, 0}, frame.windowSize};
    Submit({&screen, 1});
}

std::vector<Rect> Renderer::PrepareToShow(const DrawList& frame) {
    m_shownSharpened = m_cache.Sharpened();
    m_isCovered = CollectVisibleQuads(frame);
    std::vector<Rect> changed = ChangedAreas();
    FollowBackdrop(!changed.empty());
    m_shown = m_quads;
    m_isShownCovered = m_isCovered;
    m_shownSize = frame.windowSize;
    m_shownGeneration = m_cache.Generation();
    return changed;
}

void Renderer::Submit(std::span<const Rect> areas) {
    m_textureSwitches = 0;
    m_quadsInParts = 0;
    if (std::exchange(m_isBackdropDue, false))
        DrawBackdrop();
    const std::size_t behind = m_usesBackdrop ? m_backdropCount : 0;
    for (const Rect& area : areas) {
        const SDL_Rect pixels = PixelsOf(area);
        if (pixels.w <= 0 || pixels.h <= 0)
            continue;
        const bool isWhole = area == Rect{{0, 0}, m_windowSize};
        m_painter.SetClip(isWhole && behind == 0 ? nullptr : &pixels);
        if (behind > 0)
            m_painter.Copy(*m_backdrop, pixels);
        else if (!m_isCovered)
            m_painter.FillBlack();
        SubmitQuads(area, behind);
        m_painter.SetClip(nullptr);
    }
    // The textures drawn from may go at the end of the frame.
    m_painter.Flush();
    m_cache.EndFrame();
}

void Renderer::FollowBackdrop(bool hasChanged) {
    m_usesBackdrop = false;
    if (m_windowSize != m_shownSize || m_cache.Generation() != m_shownGeneration ||
        m_isCovered != m_isShownCovered) {
        m_backdropCount = 0;
        m_stillFrames = 0;
        return;
    }
    if (!hasChanged)
        return;
    std::size_t still = 0;
    while (still < m_quads.size() && still < m_shown.size() &&
           m_quads[m_quads.size() - 1 - still] == m_shown[m_shown.size() - 1 - still])
        ++still;
    if (still < m_backdropCount)
        m_backdropCount = 0;
    m_stillCount = m_stillFrames == 0 ? still : std::min(m_stillCount, still);
    if (++m_stillFrames >= kBackdropFrames) {
        // Only what stood still all that time, and only when it holds more than the backdrop does.
        if (m_stillCount > m_backdropCount) {
            m_backdropCount = m_stillCount;
            m_isBackdropDue = true;
        }
        m_stillFrames = 0;
    }
    m_usesBackdrop = m_backdropCount > 0;
}

void Renderer::DrawBackdrop() {
    if (m_backdropSize != m_windowSize || !m_backdrop) {
        m_backdropSize = m_windowSize;
        m_backdrop = m_painter.MakeTarget(m_windowSize);
    }
    Texture* target = m_painter.Target();
    if (!m_backdrop || !m_painter.SetTarget(m_backdrop.get())) {
        m_backdropCount = 0;
        m_usesBackdrop = false;
        return;
    }
    m_painter.FillBlack();
    // Only the backmost quads: those in front of them are drawn over the copy.
    const std::size_t front = m_quads.size() - m_backdropCount;
    SubmitQuads(Rect{{0, 0}, m_windowSize}, 0, front);
    m_painter.SetTarget(target);
}

std::vector<Rect> Renderer::ChangedAreas() const {
    const Rect screen{{0, 0}, m_windowSize};
    if (m_windowSize != m_shownSize || m_cache.Generation() != m_shownGeneration ||
        m_isCovered != m_isShownCovered)
        return {screen};
    hearthside::ChangedAreas changed(m_windowSize);
    // A particle born or gone shifts all the quads behind it: the two lists are walked side by side, and
    // where they part, the nearest place where they meet again is sought a few quads ahead in each.
    // Where two that differ are not one picture moved, a whole effect may have come or gone at once,
    // and the place is sought further on one side.
    constexpr std::size_t kLookAhead = 6;
    constexpr std::size_t kFarAhead = 64;
    const auto isMoved = [](const Quad& quad, const Quad& shown) {
        return quad.texture == shown.texture && quad.area == shown.area && quad.uv == shown.uv;
    };
    const std::size_t count = m_quads.size();
    const std::size_t shownCount = m_shown.size();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < count && j < shownCount) {
        if (m_quads[i] == m_shown[j]) {
            ++i;
            ++j;
            continue;
        }
        // Each quad that differs, unless skipping a few on either side finds the two alike again.
        std::size_t skipped = 1;
        std::size_t shownSkipped = 1;
        bool isFound = false;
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
        for (std::size_t ahead = kLookAhead + 1;
             ahead <= kFarAhead && !isFound && !isMoved(m_quads[i], m_shown[j]); ++ahead) {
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
        for (; skipped > 0 && i < count; --skipped)
            changed.Add(m_quads[i++].Bounds());
        for (; shownSkipped > 0 && j < shownCount; --shownSkipped)
            changed.Add(m_shown[j++].Bounds());
    }
    for (; i < count; ++i)
        changed.Add(m_quads[i].Bounds());
    for (; j < shownCount; ++j)
        changed.Add(m_shown[j].Bounds());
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
        }
        if (!quad.texture)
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

void Renderer::SubmitQuads(const Rect& area, std::size_t behind, std::size_t inFront) {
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
    const auto end = m_quads.rend() - static_cast<std::ptrdiff_t>(inFront);
    for (auto quad = m_quads.rbegin() + static_cast<std::ptrdiff_t>(behind); quad < end; ++quad) {
        if (quad->Bounds().Intersection(area).IsEmpty())
            continue;
        inParts += quad->parts ? 1 : 0;
        if (quad->isOpaque) {
            add(*quad, quad->BlendedParts(), true);
            continue;
        }
        // Its blended and its opaque parts don't meet, so either may go first.
        add(*quad, quad->BlendedParts(), false);
        add(*quad, quad->OpaqueParts(), true);
    }
    drawBatch();
    m_textureSwitches = std::max(m_textureSwitches, switches);
    m_quadsInParts = std::max(m_quadsInParts, inParts);
}

}  // namespace hearthside
