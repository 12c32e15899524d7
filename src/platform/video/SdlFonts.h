#pragma once

#include <unordered_map>

#include <SDL_ttf.h>
#include <stb/stb_truetype.h>

#include "engine/host/Host.h"
#include "platform/video/Bitmap.h"

namespace hearthside {

struct GlyphBitmap {
    /// White, inside a transparent margin; empty for a blank.
    Bitmap bitmap;
    /// From the pen to the bitmap's top left corner, in pixels with y down.
    glm::ivec2 offset{};
};

/// Quicksand Bold and, for the characters that it lacks, Noto Sans CJK Bold, which is large and so is
/// opened only when the first of them is asked for. It needs no video.
class SdlFonts : public Fonts {
public:
    SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;
    ~SdlFonts() override;

    /// Fails when a font is not installed.
    static Result<> Check();

    void SetLanguage(Language language) override;
    bool HasGlyph(char32_t code) override;
    float Advance(char32_t code, char32_t next) override;

    /// Tells apart the shapes that one character has under different languages.
    int FallbackFace() const { return m_fallbackFace; }
    /// `em` and `outline` are in pixels.
    GlyphBitmap Rasterise(char32_t code, float em, int outline);

private:
    using Font = Handle<TTF_Font, TTF_CloseFont>;

    bool IsInMainFont(char32_t code) const;
    /// Null when neither font has the character.
    TTF_Font* FontOf(char32_t code);
    float Measure(char32_t code, char32_t next);

    Font m_main;
    /// The main font again, for its kerning, which is in a table that SDL_ttf doesn't read.
    std::string m_mainBytes;
    stbtt_fontinfo m_pairs{};
    std::optional<Font> m_fallback;
    int m_fallbackFace = 0;
    /// By the character in the upper half of the key and the next one in the lower.
    std::unordered_map<std::uint64_t, float> m_advances;
};

}  // namespace hearthside
