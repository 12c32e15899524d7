#define STB_TRUETYPE_IMPLEMENTATION
#include "platform/video/SdlFonts.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/core/Files.h"

namespace hearthside {
namespace {

constexpr const char* kMainFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kFallbackFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
/// SDL_ttf measures in whole pixels, which at this size are the fonts' own units.
constexpr float kMeasuringEm = 1000;

/// The index, in the fallback's file, of the face that has a language's shapes.
int FaceOf(Language language) {
    switch (language) {
    case Language::Korean: return 1;
    case Language::SimplifiedChinese: return 2;
    case Language::TraditionalChinese: return 3;
    default: return 0;
    }
}

TTF_Font* Open(const char* file, int face) {
    TTF_Font* font = TTF_OpenFontIndex(file, 1, face);
    if (font)
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

/// A size is a whole number of points, so a point is made a quarter of a pixel.
void SetEm(TTF_Font* font, float pixels) {
    constexpr int kPointsPerPixel = 4;
    constexpr int kDpi = 72 / kPointsPerPixel;
    TTF_SetFontSizeDPI(font, static_cast<int>(std::lround(pixels * kPointsPerPixel)), kDpi, kDpi);
}

}  // namespace

SdlFonts::SdlFonts() {
    TTF_Init();
    m_main.reset(Open(kMainFile, 0));
    if (Result<std::string> bytes = ReadFile(kMainFile); bytes && m_main) {
        m_mainBytes = std::move(*bytes);
        stbtt_InitFont(&m_pairs, reinterpret_cast<const unsigned char*>(m_mainBytes.data()), 0);
    }
}

SdlFonts::~SdlFonts() {
    m_fallback.reset();
    m_main.reset();
    TTF_Quit();
}

Result<> SdlFonts::Check() {
    for (const char* file : {kMainFile, kFallbackFile}) {
        if (std::error_code error; !std::filesystem::exists(file, error))
            return Failure{std::string("the font ") + file + " is not installed"};
    }
    return {};
}

void SdlFonts::SetLanguage(Language language) {
    if (std::exchange(m_fallbackFace, FaceOf(language)) == FaceOf(language))
        return;
    m_fallback.reset();
    m_advances.clear();
}

bool SdlFonts::HasGlyph(char32_t code) {
    return FontOf(code) != nullptr;
}

float SdlFonts::Advance(char32_t code, char32_t next) {
    // Only the main font has pairs worth keeping.
    if (!IsInMainFont(code) || !IsInMainFont(next))
        next = 0;
    const auto [entry, isNew] = m_advances.try_emplace(std::uint64_t{code} << 32 | next);
    if (isNew)
        entry->second = Measure(code, next);
    return entry->second;
}

GlyphBitmap SdlFonts::Rasterise(char32_t code, float em, int outline) {
    TTF_Font* font = FontOf(code);
    if (!font)
        return {};
    SetEm(font, em);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    // The pen is where it would be on a line of text, moved in as far as the glyph overhangs.
    const glm::ivec2 pen = glm::ivec2(std::max(-left, 0), std::max(TTF_FontAscent(font), top)) + outline;

    TTF_SetFontOutline(font, outline);
    const Bitmap line(Surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})));
    TTF_SetFontOutline(font, 0);

    const SDL_Rect ink = line.Ink();
    if (SDL_RectEmpty(&ink))
        return {};
    return {line.Cut(ink).WithMargin(), glm::ivec2(ink.x, ink.y) - 1 - pen};
}

bool SdlFonts::IsInMainFont(char32_t code) const {
    return m_main && code != 0 && TTF_GlyphIsProvided32(m_main.get(), code);
}

TTF_Font* SdlFonts::FontOf(char32_t code) {
    if (IsInMainFont(code))
        return m_main.get();
    if (code < U' ')
        return nullptr;
    if (!m_fallback)
        m_fallback.emplace(Open(kFallbackFile, m_fallbackFace));
    TTF_Font* font = m_fallback->get();
    return font && TTF_GlyphIsProvided32(font, code) ? font : nullptr;
}

float SdlFonts::Measure(char32_t code, char32_t next) {
    TTF_Font* font = FontOf(code);
    if (!font)
        return 0;
    SetEm(font, kMeasuringEm);
    int advance = 0;
    TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    if (next != 0 && m_pairs.data)
        advance += stbtt_GetCodepointKernAdvance(&m_pairs, static_cast<int>(code), static_cast<int>(next));
    return static_cast<float>(advance) / kMeasuringEm;
}

}  // namespace hearthside
