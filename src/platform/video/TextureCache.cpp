#include "platform/video/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace hearthside {
namespace {

constexpr int kMaxSmallArea = 320 * 320;
constexpr int kMaxSmallSide = 1024;
constexpr std::size_t kSmallLevels = 3;
constexpr int kMaxAtlasPages = 3;
/// The pixels of big pictures that are kept, 32 MiB of them, unless one frame shows more.
constexpr int kTextureBudget = 8 << 20;
/// The preloaded pixels that one frame sends to the graphics card; a bigger picture goes alone.
constexpr int kUploadBudget = 256 << 10;

bool IsSmall(const Bitmap& bitmap) {
    return bitmap.Area() <= kMaxSmallArea && std::max(bitmap.Size().x, bitmap.Size().y) <= kMaxSmallSide;
}

std::vector<Bitmap> DecodeLevels(const std::string& png) {
    std::vector<Bitmap> levels;
    levels.push_back(Bitmap::Decode(png));
    while (!levels.front().IsEmpty() && IsSmall(levels.front()) && levels.size() < kSmallLevels)
        levels.push_back(levels.back().Halved());
    return levels;
}

int AreaOf(const TextureCache::CachedPicture& picture) {
    return picture.levels.front().size.x * picture.levels.front().size.y;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, SdlFonts& fonts)
    : m_renderer(renderer), m_fonts(fonts), m_atlas(renderer) {
    ClearAtlas();
}

const TextureCache::CachedPicture& TextureCache::PictureOf(const Sprite& picture) {
    if (const auto found = m_pictures.find(picture->id); found != m_pictures.end()) {
        found->second.lastFrame = m_frame;
        return found->second;
    }
    if (const auto preloaded = m_decoding.extract(picture->id))
        return Load(picture, preloaded.mapped().levels.get());
    return Load(picture, DecodeLevels(picture->readFile()));
}

const TextureCache::CachedGlyph& TextureCache::GlyphOf(char32_t code, float em, int outline) {
    const auto quarterPixels = static_cast<std::uint16_t>(std::lround(em * 4));
    const std::uint64_t key = std::uint64_t{code} << 32 | std::uint64_t{quarterPixels} << 16 |
                              static_cast<std::uint8_t>(outline) << 8 | m_fonts.FallbackFace();
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (isNew) {
        const GlyphBitmap glyph = m_fonts.Rasterise(code, em, outline);
        entry->second = {m_atlas.Add(glyph.bitmap), glyph.offset};
    }
    return entry->second;
}

void TextureCache::Preload(const Sprite& picture) {
    if (m_pictures.contains(picture->id) || m_decoding.contains(picture->id))
        return;
    // Deferred, so that whichever thread wants it first decodes it: a frame never waits in the queue.
    const auto levels = std::async(std::launch::deferred, DecodeLevels, picture->readFile()).share();
    m_decoding.emplace(picture->id, Decoding{picture, levels});
    m_decoder.Post([levels] { levels.wait(); });
}

void TextureCache::EndFrame() {
    if (IsAtlasStale())
        ClearAtlas();
    DropStaleTextures();
    ++m_frame;
    LoadWhatIsDecoded();
}

TextureCache::PictureEntry& TextureCache::Load(const Sprite& picture, const std::vector<Bitmap>& levels) {
    PictureEntry& entry = m_pictures[picture->id];
    entry.picture = picture;
    entry.lastFrame = m_frame;
    const Bitmap& whole = levels.front();
    if (IsSmall(whole)) {
        for (const Bitmap& level : levels)
            entry.levels.push_back(m_atlas.Add(level));
        return entry;
    }
    entry.texture = MakeTexture(m_renderer, whole.Size());
    whole.CopyTo(entry.texture.get(), {0, 0});
    entry.levels.push_back({entry.texture.get(), kUnitRect, whole.Size()});
    entry.isOpaque = entry.texture && whole.IsOpaque();
    return entry;
}

void TextureCache::LoadWhatIsDecoded() {
    int uploaded = 0;
    std::erase_if(m_decoding, [&](const auto& item) {
        const Decoding& decoding = item.second;
        const Sprite picture = decoding.picture.lock();
        if (!picture)
            return true;
        const bool isReady = decoding.levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!isReady || uploaded > kUploadBudget)
            return false;
        uploaded += AreaOf(Load(picture, decoding.levels.get()));
        return true;
    });
}

void TextureCache::DropStaleTextures() {
    const std::size_t count = m_pictures.size();
    std::erase_if(m_pictures, [](const auto& item) { return item.second.picture.expired(); });

    int held = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> idleByAge;
    for (const auto& [id, entry] : m_pictures) {
        if (!entry.texture)
            continue;
        held += AreaOf(entry);
        if (entry.lastFrame < m_frame)
            idleByAge.emplace_back(entry.lastFrame, id);
    }
    std::ranges::sort(idleByAge);
    for (auto oldest = idleByAge.begin(); held > kTextureBudget && oldest != idleByAge.end(); ++oldest)
        held -= AreaOf(m_pictures.extract(oldest->second).mapped());
    if (m_pictures.size() != count)
        ++m_generation;
}

bool TextureCache::IsAtlasStale() const {
    if (m_atlas.PageCount() <= 1)
        return false;
    int inUse = 0;
    for (const auto& [id, entry] : m_pictures) {
        if (!entry.texture && entry.lastFrame == m_frame)
            inUse += AreaOf(entry);
    }
    const bool wouldFitOnePage = inUse < Atlas::kPageSide * Atlas::kPageSide / 3;
    return wouldFitOnePage || m_atlas.PageCount() > kMaxAtlasPages;
}

void TextureCache::ClearAtlas() {
    ++m_generation;
    std::erase_if(m_pictures, [](const auto& item) { return !item.second.texture; });
    m_glyphs.clear();
    m_atlas.Clear();
    m_white = m_atlas.Add(Bitmap({2, 2}, 0xFFFFFFFF));
}

}  // namespace hearthside
