#pragma once

#include <future>
#include <map>
#include <unordered_map>

#include "engine/host/Picture.h"
#include "platform/Worker.h"
#include "platform/video/Atlas.h"
#include "platform/video/SdlFonts.h"

namespace hearthside {

/// Decodes pictures and glyphs when they are first drawn, and forgets those that are no longer drawn,
/// so that memory stays flat however long the game runs. Small things share the atlas; a big picture has
/// a texture to itself. What it returns is good until `EndFrame`.
class TextureCache {
public:
    struct CachedPicture {
        /// The file's pixels; then, for a small picture, copies of half and of a quarter of the size.
        std::vector<TextureRegion> levels;
        /// Known only of a big picture: for a small one, a batch of its own would cost more than blending.
        bool isOpaque = false;
    };

    struct CachedGlyph {
        TextureRegion region;
        glm::ivec2 offset{};
    };

    TextureCache(SDL_Renderer& renderer, SdlFonts& fonts);

    const CachedPicture& PictureOf(const Sprite& picture);
    /// `em` and `outline` are in pixels.
    const CachedGlyph& GlyphOf(char32_t code, float em, int outline);
    const TextureRegion& White() const { return m_white; }

    /// Starts decoding on another thread.
    void Preload(const Sprite& picture);
    void EndFrame();
    /// Changes whenever texels that an earlier frame showed may have been given to another picture.
    std::uint64_t Generation() const { return m_generation; }

private:
    struct PictureEntry : CachedPicture {
        std::weak_ptr<const Picture> picture;
        /// Null for a picture in the atlas.
        Texture texture;
        std::uint64_t lastFrame = 0;
    };

    struct Decoding {
        std::weak_ptr<const Picture> picture;
        std::shared_future<std::vector<Bitmap>> levels;
    };

    PictureEntry& Load(const Sprite& picture, const std::vector<Bitmap>& levels);
    void LoadWhatIsDecoded();
    void DropStaleTextures();
    bool IsAtlasStale() const;
    void ClearAtlas();

    SDL_Renderer& m_renderer;
    SdlFonts& m_fonts;
    Atlas m_atlas;
    TextureRegion m_white;
    std::unordered_map<std::uint64_t, PictureEntry> m_pictures;
    std::unordered_map<std::uint64_t, CachedGlyph> m_glyphs;
    std::map<std::uint64_t, Decoding> m_decoding;
    std::uint64_t m_frame = 0;
    std::uint64_t m_generation = 0;
    Worker m_decoder;
};

}  // namespace hearthside
