#pragma once

#include <future>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/host/Picture.h"
#include "platform/Worker.h"
#include "platform/video/Atlas.h"
#include "platform/video/SdlFonts.h"

namespace hearthside {

/// Decodes pictures and glyphs when they are first drawn, and forgets those that are no longer drawn,
/// so that memory stays flat however long the game runs. Small things share the atlas; a big picture has
/// a texture to itself. What it returns is good until `EndFrame`.
///
/// A large window draws pictures from their dense twins. When the density changes, each picture is
/// decoded again in the background and drawn as it was until its new pixels are in, so that the change
/// costs no frame of its own; the atlas of the old density lives until nothing that is drawn needs it.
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

    TextureCache(Painter& painter, SdlFonts& fonts);

    /// 1 for the pictures' own files, 2 for their dense twins.
    void SetDensity(int density);
    int Density() const { return m_density; }

    /// `mustBeCurrent` waits for a picture of another density to be decoded again.
    const CachedPicture& PictureOf(const Sprite& picture, bool mustBeCurrent = false);
    /// `em` and `outline` are in pixels.
    const CachedGlyph& GlyphOf(char32_t code, float em, int outline);
    /// The same if it is known or was asked for in the frame before too, and otherwise null: text that is
    /// being scaled has another size in every frame, and rasterising each would flood the atlas.
    const CachedGlyph* SettledGlyphOf(char32_t code, float em, int outline);
    /// Whether glyphs that the last frame asked for would be rasterised if it were drawn again.
    bool HasUnsettledGlyphs() const { return !m_glyphsAskedBefore.empty(); }
    const TextureRegion& White() const { return m_white; }

    /// Starts decoding on another thread.
    void Preload(const Sprite& picture);
    /// Of a frame that the window shows, or of a capture, which may leave out pictures that are still
    /// on the screen.
    void EndFrame(bool isShown = true);
    /// Changes whenever texels that an earlier frame showed may have been given to another picture.
    std::uint64_t Generation() const { return m_generation; }
    /// Counts the pictures that came in at a new density: a frame that looks as the last is worth
    /// drawing again when this has changed.
    std::uint64_t Sharpened() const { return m_sharpened; }

private:
    struct PictureEntry : CachedPicture {
        std::weak_ptr<const Picture> picture;
        /// Null for a picture in the atlas.
        OwnedTexture texture;
        std::uint64_t lastFrame = 0;
        int density = 1;
        /// For a picture in the atlas, the density whose atlas holds it.
        int atlasDensity = 1;
    };

    struct Decoding {
        std::weak_ptr<const Picture> picture;
        std::shared_future<std::vector<Bitmap>> levels;
        int density = 1;
    };

    std::uint64_t KeyOf(char32_t code, float em, int outline) const;
    PictureEntry& Load(const Sprite& picture, const std::vector<Bitmap>& levels, int density);
    void LoadWhatIsDecoded();
    void DropStaleTextures(bool isShown);
    /// Once no picture drawn in this frame is in the atlas of the former density, lets that atlas go.
    void DropFormerAtlas(bool evenIfInUse);
    bool IsAtlasStale() const;
    void ClearAtlas();

    Painter& m_painter;
    SdlFonts& m_fonts;
    int m_density = 1;
    std::unique_ptr<Atlas> m_atlas;
    std::unique_ptr<Atlas> m_formerAtlas;
    TextureRegion m_white;
    std::unordered_map<std::uint64_t, PictureEntry> m_pictures;
    std::unordered_map<std::uint64_t, CachedGlyph> m_glyphs;
    /// The keys of the glyphs that `SettledGlyphOf` did not give, in this frame and in the last.
    std::unordered_set<std::uint64_t> m_glyphsAsked;
    std::unordered_set<std::uint64_t> m_glyphsAskedBefore;
    std::map<std::uint64_t, Decoding> m_decoding;
    std::uint64_t m_frame = 0;
    std::uint64_t m_generation = 0;
    std::uint64_t m_sharpened = 0;
    Worker m_decoder;
};

}  // namespace hearthside
