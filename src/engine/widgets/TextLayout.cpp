/*
 * Turns tagged text into placed letters, in stages whose order matters: read the tags, measure
 * advances, break lines, shrink until they fit, even them out, place them. `BreakLines` works from
 * the current shrink and wrap width and overwrites the flags for fitting and cut words, so these
 * describe its latest run only. Sizes and advances are stored unshrunk, which lets a retry go
 * without the font.
 */
#include "engine/widgets/TextLayout.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace hearthside {
namespace {

/// In ems: from one baseline to the next, from the middle of a line to its baseline, and the height
/// that a line's letters really need.
constexpr float kLineHeight = 1.2F;
constexpr float kBaselineDrop = 0.35F;
constexpr float kInkHeight = 0.95F;

constexpr float kSmallestShrink = 0.5F;
constexpr float kShrinkStep = 0.94F;
constexpr float kTolerance = 0.5F;
/// How many times the search for the width that evens a centred text's lines halves its range.
constexpr int kBalanceSteps = 10;

/// Chinese and Japanese have no blanks between words; Korean has.
bool IsUnspaced(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

// The two lists win over the other rules: closing marks stay with what precedes them, opening
// brackets with what follows. A blank may not start a line either, so it stays at the end of the
// line before.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst =
        U" ,.!?:;)、。，．！？：；）」』】〜ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    constexpr std::u32string_view kNeverLast = U"(（「『【";
    if (kNeverFirst.find(after) != std::u32string_view::npos ||
        kNeverLast.find(before) != std::u32string_view::npos)
        return false;
    return before == ' ' || before == '-' || IsUnspaced(before) || IsUnspaced(after);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Style& style, Fonts& fonts)
    : m_style(style), m_wrapWidth(style.box.Size().x) {
    ReadLetters(DecodeUtf8(text));
    for (std::size_t i = 0; i < m_letters.size(); ++i) {
        Letter& letter = m_letters[i];
        // A newline keeps an advance of 0. A non-breaking space is measured as a plain one.
        if (letter.code != '\n')
            letter.advance =
                letter.size * fonts.Advance(letter.code == U'\u00a0' ? ' ' : letter.code,
                                            i + 1 < m_letters.size() ? m_letters[i + 1].code : 0);
    }
    std::vector<Line> lines = BreakLines();
    // Eleven steps at most, down to about 0.506; a twelfth would give 0.476, below the limit.
    while (!m_fits && m_style.shrinks && m_shrink * kShrinkStep >= kSmallestShrink) {
        m_shrink *= kShrinkStep;
        lines = BreakLines();
    }
    // Evening out needs a width that is known to work as its upper bound, hence only for lines
    // that fit.
    if (m_fits && m_wrapWidth > 0 && m_style.align == Align::Centre && lines.size() > 1)
        lines = Balance(lines.size());
    Place(lines);
}

// Bisects between a width that works and one that is too narrow. Ten halvings of 300 leave a range
// of about 0.3.
std::vector<TextLayout::Line> TextLayout::Balance(std::size_t lineCount) {
    float fits = m_wrapWidth;
    float tooNarrow = 0;
    for (int step = 0; step < kBalanceSteps; ++step) {
        m_wrapWidth = (fits + tooNarrow) / 2;
        if (BreakLines().size() == lineCount && m_fits && !m_cutsAWord)
            fits = m_wrapWidth;
        else
            tooNarrow = m_wrapWidth;
    }
    m_wrapWidth = fits;
    // The last width tried may have failed, so the lines are broken once more at the good one,
    // which also sets the flags right.
    return BreakLines();
}

// Open tags are kept on stacks, so a closing tag brings back the enclosing value. The bottom
// entries are the defaults and are not popped. A tag that `applyTag` refuses stays in the text as
// ordinary letters.
void TextLayout::ReadLetters(std::u32string_view text) {
    std::vector<std::optional<Colour>> colours{std::nullopt};
    std::vector<float> sizes{m_style.fontSize};
    const auto applyTag = [&](const std::string& tag) {
        // Without a `=`, `npos + 1` is 0 and the value is the whole tag; the prefix tests below
        // then refuse it as a colour or size.
        const std::string value = tag.substr(tag.find('=') + 1);
        if (const auto colour = Colour::Parse(value); colour && tag.starts_with("color="))
            colours.push_back(colour);
        else if (const auto size = ParseNumber<float>(value); size > 0.0F && tag.starts_with("size="))
            sizes.push_back(*size);
        else if (tag == "/color" && colours.size() > 1)
            colours.pop_back();
        else if (tag == "/size" && sizes.size() > 1)
            sizes.pop_back();
        else
            return false;
        return true;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto close =
            m_style.hasTags && text[at] == '<' ? text.find('>', at) : std::u32string_view::npos;
        if (close != std::u32string_view::npos && applyTag(EncodeUtf8(text.substr(at + 1, close - at - 1))))
            at = close;
        else if (text[at] >= ' ' || text[at] == '\n')
            m_letters.push_back({text[at], colours.back(), sizes.back()});
    }
}

// Blanks at the end of a wrapped line add no width, so it is aligned by its visible letters. A
// line without letters takes the style's font size, to keep its height.
TextLayout::Line TextLayout::Measure(std::size_t begin, std::size_t end) const {
    Line line{begin, end, 0, begin == end ? m_style.fontSize * m_shrink : 0};
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) {
        width += m_letters[i].advance * m_shrink;
        if (m_letters[i].code != ' ')
            line.width = width;
        line.fontSize = std::max(line.fontSize, m_letters[i].size * m_shrink);
    }
    return line;
}

// Fills lines greedily and goes back to the last place for a break when a letter sticks out. With
// advances of 10 and a width of 55, "aa bb cc" overflows at the first "c", where the width is 70;
// the line ends before it, and the next one starts there.
std::vector<TextLayout::Line> TextLayout::BreakLines() {
    const Vec2 room = m_style.box.Size();
    const bool wraps = m_style.wraps && m_wrapWidth > 0;
    std::vector<Line> lines;
    m_fits = true;
    m_cutsAWord = false;
    std::size_t begin = 0;
    std::size_t lastChance = 0;
    float width = 0;
    for (std::size_t i = 0; i < m_letters.size(); ++i) {
        const Letter& letter = m_letters[i];
        if (i > begin && CanBreakBetween(m_letters[i - 1].code, letter.code))
            lastChance = i;
        width += letter.advance * m_shrink;
        std::size_t end = i + 1;
        if (letter.code != '\n') {
            // The first letter of a line is accepted however wide it is, or the loop would not
            // move on. Blanks may hang over the edge.
            if (!wraps || i == begin || letter.code == ' ' || width <= m_wrapWidth + kTolerance)
                continue;
            // No break was possible since the line began, so the word is cut before this letter.
            // That counts as not fitting only where shrinking could help.
            m_cutsAWord |= lastChance <= begin;
            m_fits &= !m_cutsAWord || !m_style.shrinks;
            end = lastChance > begin ? lastChance : i;
        }
        lines.push_back(Measure(begin, end));
        begin = end;
        // The loop's increment then resumes at `begin`, so letters carried over are measured
        // again.
        i = end - 1;
        width = 0;
    }
    // Runs for an empty text too, so there is at least one line for `back` and `max` to read.
    lines.push_back(Measure(begin, m_letters.size()));

    // The last line counts only for the height its letters need: at size 20 that is 19, not 24.
    const float inkHeight = HeightOf(lines) - (kLineHeight - kInkHeight) * lines.back().fontSize;
    m_fits &= room.x <= 0 || std::ranges::max(lines, {}, &Line::width).width <= room.x + kTolerance;
    m_fits &= room.y <= 0 || inkHeight <= room.y + kTolerance;
    return lines;
}

float TextLayout::HeightOf(const std::vector<Line>& lines) const {
    float height = 0;
    // Line spacing does not apply to the last line: two lines of size 20 with a spacing of 1.5
    // make 36 + 24 = 60.
    for (const Line& line : lines)
        height += line.fontSize * kLineHeight * (&line == &lines.back() ? 1 : m_style.lineSpacing);
    return height;
}

void TextLayout::Place(const std::vector<Line>& lines) {
    const Rect& box = m_style.box;
    // The enum order gives fractions of 0, 0.5 and 1, so reordering the values would move the
    // text.
    const float across = static_cast<float>(m_style.align) / 2;
    const float down = static_cast<float>(m_style.verticalAlign) / 2;
    const Vec2 size{std::ranges::max(lines, {}, &Line::width).width, HeightOf(lines)};
    // Works for text larger than its box as well: a centred 120 in a width of 100 starts at -10.
    // As y points up, `down` is reversed.
    const Vec2 corner = box.min + (box.Size() - size) * Vec2{across, 1 - down};
    m_extent = {corner, corner + size};

    float top = m_extent.max.y;
    for (const Line& line : lines) {
        // The baseline lies 0.6 + 0.35 = 0.95 ems below the line's top, 19 at size 20.
        Vec2 pen{corner.x + (size.x - line.width) * across,
                 top - line.fontSize * (kLineHeight / 2 + kBaselineDrop)};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            m_letters[i].pen = pen;
            pen.x += m_letters[i].advance * m_shrink;
        }
        top -= line.fontSize * kLineHeight * m_style.lineSpacing;
    }
}

}  // namespace hearthside
