#include "platform/video/Renderer.h"

#include <algorithm>
#include <cmath>
#include <ranges>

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
/// The pictures' own files have 1.5 pixels a canvas unit, their dense twins twice as many. The twins are
/// drawn once the window would stretch the files noticeably, and until it shrinks well below that, so
/// that a window resized about the boundary does not load them again and again.
constexpr float kDenseFrom = 1.6F;
constexpr float kPlainFrom = 1.5F;

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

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

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty())
        return b;
    return b.IsEmpty() ? a : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

SDL_Rect PixelsOf(const Rect& area) {
    const glm::ivec2 min = glm::floor(area.min);
    const glm::ivec2 size = glm::ivec2(glm::ceil(area.max)) - min;
    return {min.x, min.y, size.x, size.y};
}

}  // namespace

void Renderer::Draw(const DrawList& frame) {
    // A capture is seen once: it can't wait for pictures to come in at the window's density.
    m_isStill = true;
    m_isCovered = CollectVisibleQuads(frame);
    m_isStill = false;
    Submit(Rect{{0, 0}, frame.windowSize});
}

Rect Renderer::PrepareToShow(const DrawList& frame) {
    m_shownSharpened = m_cache.Sharpened();
    m_isCovered = CollectVisibleQuads(frame);
    const Rect changed = ChangedArea();
    m_shown = m_quads;
    m_isShownCovered = m_isCovered;
    m_shownSize = frame.windowSize;
    m_shownGeneration = m_cache.Generation();
    return changed;
}

void Renderer::Submit(const Rect& area) {
    const SDL_Rect pixels = PixelsOf(area);
    const bool isWhole = area == Rect{{0, 0}, m_windowSize};
    if (pixels.w > 0 && pixels.h > 0) {
        SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        if (isWhole) {
            if (!m_isCovered)
                SDL_RenderClear(&m_renderer);
        } else {
            SDL_RenderSetClipRect(&m_renderer, &pixels);
            SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_NONE);
            if (!m_isCovered)
                SDL_RenderFillRect(&m_renderer, &pixels);
        }
        SubmitQuads(area);
        SDL_RenderSetClipRect(&m_renderer, nullptr);
    }
    m_cache.EndFrame();
}

Rect Renderer::ChangedArea() const {
    const Rect screen{{0, 0}, m_windowSize};
    if (m_windowSize != m_shownSize || m_cache.Generation() != m_shownGeneration ||
        m_isCovered != m_isShownCovered || m_quads.size() != m_shown.size())
        return screen;
    Rect changed;
    for (std::size_t i = 0; i < m_quads.size(); ++i) {
        if (m_quads[i] != m_shown[i])
            changed = Union(changed, Union(m_quads[i].Bounds(), m_shown[i].Bounds()));
    }
    if (changed.IsEmpty())
        return {};
    // Filtering may reach a pixel beyond a quad's edge.
    return Rect{glm::floor(changed.min) - 1.0F, glm::ceil(changed.max) + 1.0F}.Intersection(screen);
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

void Renderer::SubmitQuads(const Rect& area) {
    m_textureSwitches = 0;
    for (auto quad = m_quads.rbegin(); quad != m_quads.rend();) {
        SDL_Texture* texture = quad->texture;
        const bool isOpaque = quad->isOpaque;
        m_vertices.clear();
        for (; quad != m_quads.rend() && quad->texture == texture && quad->isOpaque == isOpaque; ++quad) {
            if (!quad->Bounds().Intersection(area).IsEmpty())
                quad->Triangulate(m_vertices);
        }
        if (!m_vertices.empty()) {
            SDL_SetTextureBlendMode(texture, isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
            SDL_RenderGeometry(&m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                               nullptr, 0);
        }
        if (quad != m_quads.rend() && quad->texture != texture)
            ++m_textureSwitches;
    }
}

}  // namespace hearthside
