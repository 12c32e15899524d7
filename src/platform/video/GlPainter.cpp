/*
 * Carries out the painter's calls through an SDL renderer. Textures are SDL textures in an owning
 * wrapper, unwrapped again for each call that uses them. The target and whether a clip is set are
 * also noted here as they change, since `Target` and `FillBlack` answer from those notes rather
 * than asking SDL.
 */
#include "platform/video/GlPainter.h"

#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

#include "platform/video/Bitmap.h"

namespace hearthside {
namespace {

class GlTexture : public Texture {
public:
    explicit GlTexture(SDL_Texture* texture) : handle(texture) {}

    Handle<SDL_Texture, SDL_DestroyTexture> handle;
};

// The cast is unchecked, so the texture must come from this painter's `MakeTexture` or
// `MakeTarget`.
SDL_Texture* Of(const Texture& texture) {
    return static_cast<const GlTexture&>(texture).handle.get();
}

OwnedTexture Own(SDL_Texture* texture) {
    return texture ? std::make_unique<GlTexture>(texture) : nullptr;
}

// Gives source + destination * (1 - source alpha), for alpha too. A source of 40 with alpha 0 over
// 100 gives 140, so it only adds light.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

void KeepGraphicsDriversLoaded() {
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    // RTLD_NOLOAD loads nothing new and RTLD_NODELETE pins what is there, so this works only while
    // the drivers are still loaded.
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

OwnedTexture GlPainter::MakeTexture(glm::ivec2 size) {
    SDL_Texture* texture =
        SDL_CreateTexture(&m_renderer, Bitmap::kFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (texture)
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return Own(texture);
}

OwnedTexture GlPainter::MakeTarget(glm::ivec2 size) {
    SDL_Texture* texture =
        SDL_CreateTexture(&m_renderer, Bitmap::kFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (texture) {
        // `Copy` draws with the mode kept in the texture, so this makes it replace pixels, alpha
        // included, instead of blending.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return Own(texture);
}

void GlPainter::Update(Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) {
    SDL_UpdateTexture(Of(texture), &area, pixels, pitch);
}

bool GlPainter::SetTarget(Texture* target) {
    if (SDL_SetRenderTarget(&m_renderer, target ? Of(*target) : nullptr) != 0)
        return false;
    // Noted only after SDL accepts it, so that a failure leaves `Target` telling the old one.
    m_target = target;
    return true;
}

void GlPainter::SetClip(const SDL_Rect* area) {
    SDL_RenderSetClipRect(&m_renderer, area);
    m_isClipped = area != nullptr;
}

void GlPainter::FillBlack() {
    SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // SDL_RenderClear ignores the clip, so a clipped fill has to draw a rectangle instead.
    if (!m_isClipped) {
        SDL_RenderClear(&m_renderer);
        return;
    }
    SDL_Rect clip;
    SDL_RenderGetClipRect(&m_renderer, &clip);
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(&m_renderer, &clip);
}

void GlPainter::Copy(const Texture& from, const SDL_Rect& area) {
    SDL_RenderCopy(&m_renderer, Of(from), &area, &area);
}

void GlPainter::Draw(const Texture& texture, std::span<const SDL_Vertex> triangles, Blend blend) {
    SDL_Texture* handle = Of(texture);
    // The mode stays with the texture, so each draw sets it anew.
    SDL_SetTextureBlendMode(handle, blend == Blend::None ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    SDL_RenderGeometry(&m_renderer, handle, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

bool GlPainter::Read(const SDL_Rect& area, void* pixels, int pitch) {
    return SDL_RenderReadPixels(&m_renderer, &area, Bitmap::kFormat, pixels, pitch) == 0;
}

}  // namespace hearthside
