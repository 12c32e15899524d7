#include "platform/video/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <utility>

namespace hearthside {
namespace {

/// These limits are in the pixels of the pictures' own files; a dense twin has twice as many on each side.
constexpr int kMaxSmallArea = 320 * 320;
constexpr int kMaxSmallSide = 1024;
constexpr std::size_t kSmallLevels = 3;
constexpr int kMaxAtlasPages = 3;
/// The pixels of big pictures that are kept, 32 MiB of them, unless one frame shows more.
constexpr int kTextureBudget = 8 << 20;
/// The preloaded pixels that one frame sends to the graphics card; a bigger picture goes alone.
constexpr int kUploadBudget = 256 << 10;

bool IsSmall(const Bitmap& bitmap, int density) {
    return bitmap.Area() <= kMaxSmallArea * density * density &&
           std::max(bitmap.Size().x, bitmap.Size().y) <= kMaxSmallSide * density;
}

std::vector<Bitmap> DecodeLevels(const std::string& png, int density) {
    std::vector<Bitmap> levels;
    levels.push_back(Bitmap::Decode(png));
    while (!levels.front().IsEmpty() && IsSmall(levels.front(), density) && levels.size() < kSmallLevels)
        levels.push_back(levels.back().Halved());
    return levels;
}

std::string ReadFile(const Picture& picture, int density) {
    return density > 1 && picture.readDenseFile ? picture.readDenseFile() : picture.readFile();
}

/// A decoded picture is megabytes that live for a moment, tens of them for a large window. Left to itself,
/// the allocator raises the size from which it maps such blocks afresh each time that one is freed, and
/// then keeps what they leave behind in its heaps, so that the game would grow with every picture.
void ReturnLargeBlocksAtOnce() {
    [[maybe_unused]] static const int kIsSet = mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

int AreaOf(const TextureCache::CachedPicture& picture) {
    return picture.levels.front().size.x * picture.levels.front().size.y;
}

}  // namespace

TextureCache::TextureCache(Painter& painter, SdlFonts& fonts)
    : m_painter(painter), m_fonts(fonts), m_atlas(std::make_unique<Atlas>(painter)) {
    ReturnLargeBlocksAtOnce();
    ClearAtlas();
}

void TextureCache::SetDensity(int density) {
    if (density == m_density)
        return;
    DropFormerAtlas(true);
    m_density = density;
    m_formerAtlas = std::exchange(m_atlas, std::make_unique<Atlas>(m_painter));
    // A glyph's pixels don't depend on the density, but it must not keep the former atlas alive.
    m_glyphs.clear();
    m_white = m_atlas->Add(Bitmap({2, 2}, 0xFFFFFFFF));
    ++m_generation;
}

const TextureCache::CachedPicture& TextureCache::PictureOf(const Sprite& picture, bool mustBeCurrent) {
    if (const auto found = m_pictures.find(picture->id); found != m_pictures.end()) {
        PictureEntry& entry = found->second;
        entry.lastFrame = m_frame;
        if (entry.density == m_density)
            return entry;
        if (!mustBeCurrent) {
            Preload(picture);
            return entry;
        }
    }
    if (const auto preloaded = m_decoding.extract(picture->id);
        preloaded && preloaded.mapped().density == m_density)
        return Load(picture, preloaded.mapped().levels.get(), m_density);
    return Load(picture, DecodeLevels(ReadFile(*picture, m_density), m_density), m_density);
}

std::uint64_t TextureCache::KeyOf(char32_t code, float em, int outline) const {
    const auto quarterPixels = static_cast<std::uint16_t>(std::lround(em * 4));
    return std::uint64_t{code} << 32 | std::uint64_t{quarterPixels} << 16 |
           static_cast<std::uint8_t>(outline) << 8 | m_fonts.FallbackFace();
}

const TextureCache::CachedGlyph* TextureCache::SettledGlyphOf(char32_t code, float em, int outline) {
    const std::uint64_t key = KeyOf(code, em, outline);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end())
        return &found->second;
    if (m_glyphsAskedBefore.contains(key))
        return &GlyphOf(code, em, outline);
    m_glyphsAsked.insert(key);
    return nullptr;
}

const TextureCache::CachedGlyph& TextureCache::GlyphOf(char32_t code, float em, int outline) {
    const auto [entry, isNew] = m_glyphs.try_emplace(KeyOf(code, em, outline));
    if (isNew) {
        const GlyphBitmap glyph = m_fonts.Rasterise(code, em, outline);
        entry->second = {m_atlas->Add(glyph.bitmap), glyph.offset};
    }
    return entry->second;
}

void TextureCache::Preload(const Sprite& picture) {
    if (const auto found = m_pictures.find(picture->id);
        found != m_pictures.end() && found->second.density == m_density)
        return;
    if (const auto found = m_decoding.find(picture->id); found != m_decoding.end()) {
        if (found->second.density == m_density)
            return;
        m_decoding.erase(found);
    }
    // Deferred, so that whichever thread wants it first decodes it: a frame never waits in the queue.
    const auto levels =
        std::async(std::launch::deferred, DecodeLevels, ReadFile(*picture, m_density), m_density).share();
    m_decoding.emplace(picture->id, Decoding{picture, levels, m_density});
    m_decoder.Post([levels] { levels.wait(); });
}

void TextureCache::EndFrame(bool isShown) {
    if (IsAtlasStale())
        ClearAtlas();
    DropStaleTextures(isShown);
    DropFormerAtlas(false);
    m_glyphsAskedBefore = std::exchange(m_glyphsAsked, {});
    ++m_frame;
    LoadWhatIsDecoded();
}

TextureCache::PictureEntry& TextureCache::Load(const Sprite& picture, const std::vector<Bitmap>& levels,
                                               int density) {
    PictureEntry& entry = m_pictures[picture->id];
    if (!entry.levels.empty()) {
        // The texels that it had may be someone else's by the next frame.
        ++m_generation;
        ++m_sharpened;
    }
    entry = PictureEntry{};
    entry.picture = picture;
    entry.lastFrame = m_frame;
    entry.density = density;
    entry.atlasDensity = m_density;
    const Bitmap& whole = levels.front();
    if (IsSmall(whole, density)) {
        for (const Bitmap& level : levels) {
            entry.levels.push_back(m_atlas->Add(level));
            entry.levels.back().footprints = level.FootprintsOf();
        }
        return entry;
    }
    entry.texture = m_painter.MakeTexture(whole.Size());
    if (entry.texture)
        whole.CopyTo(m_painter, *entry.texture, {0, 0});
    entry.levels.push_back({entry.texture.get(), kUnitRect, whole.Size()});
    entry.isOpaque = entry.texture && whole.IsOpaque();
    if (!entry.isOpaque)
        entry.levels.back().footprints = whole.FootprintsOf();
    return entry;
}

void TextureCache::LoadWhatIsDecoded() {
    int uploaded = 0;
    std::erase_if(m_decoding, [&](const auto& item) {
        const Decoding& decoding = item.second;
        const Sprite picture = decoding.picture.lock();
        if (!picture || decoding.density != m_density)
            return true;
        const bool isReady = decoding.levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!isReady || uploaded > kUploadBudget * m_density * m_density)
            return false;
        uploaded += AreaOf(Load(picture, decoding.levels.get(), decoding.density));
        return true;
    });
}

void TextureCache::DropStaleTextures(bool isShown) {
    // Neither a picture that is gone nor one that waits unused was drawn in this frame. When it is the
    // one that the window shows, another that takes its texture's address next changes nothing shown;
    // a capture may leave out what the window shows.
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
    const int budget = kTextureBudget * m_density * m_density;
    for (auto oldest = idleByAge.begin(); held > budget && oldest != idleByAge.end(); ++oldest)
        held -= AreaOf(m_pictures.extract(oldest->second).mapped());
    if (!isShown && m_pictures.size() != count)
        ++m_generation;
}

void TextureCache::DropFormerAtlas(bool evenIfInUse) {
    if (!m_formerAtlas)
        return;
    const auto isInFormerAtlas = [this](const auto& item) {
        return !item.second.texture && item.second.atlasDensity != m_density;
    };
    const auto isDrawn = [&](const auto& item) {
        return isInFormerAtlas(item) && item.second.lastFrame == m_frame;
    };
    if (!evenIfInUse && std::ranges::any_of(m_pictures, isDrawn))
        return;
    std::erase_if(m_pictures, isInFormerAtlas);
    m_formerAtlas.reset();
    ++m_generation;
}

bool TextureCache::IsAtlasStale() const {
    if (m_atlas->PageCount() <= 1)
        return false;
    int inUse = 0;
    for (const auto& [id, entry] : m_pictures) {
        if (!entry.texture && entry.atlasDensity == m_density && entry.lastFrame == m_frame)
            inUse += AreaOf(entry);
    }
    const bool wouldFitOnePage = inUse < Atlas::kPageSide * Atlas::kPageSide / 3;
    return wouldFitOnePage || m_atlas->PageCount() > kMaxAtlasPages;
}

void TextureCache::ClearAtlas() {
    ++m_generation;
    std::erase_if(m_pictures, [this](const auto& item) {
        return !item.second.texture && item.second.atlasDensity == m_density;
    });
    m_glyphs.clear();
    m_atlas->Clear();
    m_white = m_atlas->Add(Bitmap({2, 2}, 0xFFFFFFFF));
}

}  // namespace hearthside
