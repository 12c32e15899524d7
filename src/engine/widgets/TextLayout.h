#pragma once

#include <optional>

#include "engine/host/Host.h"

namespace hearthside {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A text set into a box: its `<color=...>` and `<size=...>` tags applied, its lines broken between
/// words or between East Asian characters, and the whole made smaller if that is what it takes to fit.
/// A centred text's lines are made as even as they can be without adding a line, so that none ends
/// with a lone word or character.
class TextLayout {
public:
    struct Style {
        /// A width or height of 0 sets no limit.
        Rect box;
        float fontSize = 0;
        float lineSpacing = 1;
        Align align = Align::Centre;
        VerticalAlign verticalAlign = VerticalAlign::Middle;
        bool wraps = true;
        bool shrinks = true;
        bool hasTags = true;

        bool operator==(const Style&) const = default;
    };

    struct Letter {
        char32_t code;
        /// None for the text's own colour.
        std::optional<Colour> colour;
        /// These two are before any shrinking.
        float size;
        float advance = 0;
        /// On the baseline.
        Vec2 pen{};
    };

    TextLayout(std::string_view text, const Style& style, Fonts& fonts);

    const Style& GetStyle() const { return m_style; }
    const std::vector<Letter>& Letters() const { return m_letters; }
    /// What the letters' sizes were multiplied by to fit.
    float Shrink() const { return m_shrink; }
    const Rect& Extent() const { return m_extent; }
    bool Fits() const { return m_fits; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
        float fontSize;
    };

    void ReadLetters(std::u32string_view text);
    /// Sets `m_fits` to whether no word had to be cut and the lines stay in the box.
    std::vector<Line> BreakLines();
    /// Breaks the lines again at the narrowest width that keeps their number.
    std::vector<Line> Balance(std::size_t lineCount);
    Line Measure(std::size_t begin, std::size_t end) const;
    float HeightOf(const std::vector<Line>& lines) const;
    void Place(const std::vector<Line>& lines);

    Style m_style;
    std::vector<Letter> m_letters;
    float m_shrink = 1;
    /// Where lines are broken; the box's width but while evening them out.
    float m_wrapWidth;
    bool m_cutsAWord = false;
    Rect m_extent;
    bool m_fits = true;
};

}  // namespace hearthside
