/*
 * Turns each paragraph of a text file into a playable map with its guide steps. The lines of a
 * paragraph are split into pictures, which start with a space, and instructions, which don't. The
 * first picture becomes the board, and each "board" step takes the next one. Instructions are read
 * in order and mostly just collected, since keys and uncounted goals can be settled only in
 * Finish(), once the whole paragraph is known. Problems surface as exceptions, which
 * ReadTutorials() rethrows with the file and the paragraph's first line.
 */
#include "levels/Tutorial.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "levels/Sketch.h"

namespace hearthside::levels {
namespace {

using Words = std::vector<std::string_view>;

// The order is that of PieceType, whose colours count from 1: "green" at index 2 becomes 3. The
// initials must stay distinct, as a single letter on a board is looked up here too.
constexpr std::string_view kColourNames[] = {"red", "yellow", "green", "blue", "purple", "orange"};

// In the board's units, from its middle.
constexpr float kCellSide = 80;
constexpr float kScreenTop = 375;
constexpr float kBoxHalfHeight = 68;
/// Room for the box's "tap to continue" above the cells, and for the hand below them.
constexpr float kGapAbove = 44;
constexpr float kGapBelow = 64;

/// By its name or its initial.
std::optional<PieceType> ColourNamed(std::string_view word) {
    for (int i = 0; i < std::ssize(kColourNames); ++i) {
        if (word == kColourNames[i] || word == kColourNames[i].substr(0, 1))
            return static_cast<PieceType>(i + 1);
    }
    return std::nullopt;
}

// Turns a failed lookup into an error that names the word, so that lookups can be nested without
// checks between them.
template <class T>
T Known(const std::optional<T>& found, std::string_view word) {
    if (!found)
        throw DesignError("\"{}\" means nothing here", word);
    return *found;
}

Vec2 ReadPoint(std::string_view word) {
    const Words numbers = Split(word, ",");
    return {ReadNumber(numbers.at(0)), ReadNumber(numbers.at(1))};
}

/// Just above the cells where there is room, or else just below them, or else between them.
Vec2 TextBoxClearOf(const std::vector<Cell>& cells, int boardHeight) {
    // Rows count upwards: with 9 rows, row 0 has its middle at -320, row 4 at 0 and row 8 at 320.
    const auto middleOf = [&](Cell cell) {
        return static_cast<float>(2 * cell.y + 1 - boardHeight) * kCellSide / 2;
    };
    const auto [lowest, highest] = std::ranges::minmax(cells, {}, &Cell::y);
    const float touching = kBoxHalfHeight + kCellSide / 2;
    // With 9 rows and only row 6 marked, its middle is 160. Above would be 160 + 108 + 44 = 312,
    // but 312 + 68 passes the screen's 375, so the box goes below, to 160 - 108 - 64 = -12. Only
    // heights are compared, so a marked cell in any column blocks its whole row.
    for (const float y :
         {middleOf(highest) + touching + kGapAbove, middleOf(lowest) - touching - kGapBelow, 0.F}) {
        const auto isCovered = [&](Cell cell) { return std::abs(middleOf(cell) - y) < touching; };
        if (std::abs(y) + kBoxHalfHeight <= kScreenTop && std::ranges::none_of(cells, isCovered))
            return {0, y};
    }
    throw DesignError("a step leaves no room for its text");
}

/// Reads one level: its board first, then line by line.
class TutorialReader {
public:
    // The members are built in the order of their declaration, each from the one before: pictures,
    // board, sketch. A paragraph without a picture fails at at(0).
    explicit TutorialReader(std::vector<Drawing> pictures)
        : m_pictures(std::move(pictures)),
          m_board(m_pictures.at(0).CroppedTo(m_pictures[0])),
          m_sketch(m_board) {}

    void Read(std::string_view line) {
        const Words words = Split(line, " ");
        // These words are views into the line, so a key can find where its second word starts and
        // keep all the text from there: "key a red" stores "red" from offset 6, and later spaces
        // and commas stay in.
        const Words rest(words.begin() + 1, words.end());
        if (words[0] == "level")
            m_guide.level = ReadNumber(rest.at(0));
        else if (words[0] == "colours")
            ReadColours(rest);
        else if (words[0] == "goal")
            ReadGoal(rest);
        else if (words[0] == "key")
            m_keys[rest.at(0)[0]] = line.substr(rest.at(1).data() - line.data());
        else if (words[0] == "step")
            ReadStep(rest);
        else
            throw DesignError("no line starts with \"{}\"", words[0]);
    }

    Tutorial Finish() {
        // Keyed signs go first, and the loop below skips them, so a key for "r" overrides its
        // meaning as red. Any other sign that is no hole and no "#" must be a colour.
        for (const auto& [sign, meaning] : m_keys)
            PlaceKeyed(sign, meaning);
        for (const Cell cell : m_board.Cells()) {
            const std::string sign(1, m_board.At(cell));
            if (!m_board.IsHole(cell) && sign != "#" && !m_keys.contains(sign[0]))
                m_sketch.PlacePiece(cell, Known(ColourNamed(sign), sign));
        }
        // A goal given without a number is 0 until here. It must be counted after everything is
        // placed, or it would miss pieces.
        for (Target& target : m_targets) {
            if (target.num == 0)
                target.num = Known(CountOnBoard(m_sketch.Map(), target.type), "goal");
        }
        return {m_sketch.Finish(m_targets), m_guide};
    }

private:
    void ReadColours(const Words& words) {
        for (const std::string_view word : words)
            m_sketch.Supply(Known(ColourNamed(word), word));
    }

    // A colour wins over a feature of the same name. "goal red 20" asks for 20, while "goal red"
    // leaves 0 for Finish() to count.
    void ReadGoal(const Words& words) {
        const std::string_view name = words.at(0);
        const std::optional<PieceType> colour = ColourNamed(name);
        const Goal goal =
            colour ? GoalOfColour(*colour) : Known(InfoOf(Known(FeatureNamed(name), name)).goal, name);
        m_targets.push_back({goal, words.size() > 1 ? ReadNumber(words[1]) : 0});
        if (goal == Goal::Ball)
            m_sketch.Supply(PieceType::Ball);
    }

    void ReadStep(const Words& words) {
        GuideStep step{.step = static_cast<int>(m_guide.stepList.size()) + 1,
                       .isShowTap = words.back() == "tap"};
        if (words.at(0) == "message") {
            step.maskPos = ReadPoint(words.at(1));
            step.maskRect = ReadPoint(words.at(2));
        } else if (words[0] == "board") {
            // The increment comes first because picture 0 is the board itself. Cropping by that
            // same picture keeps the step's cells in line with the board's.
            const Drawing picture = m_pictures.at(++m_boardSteps).CroppedTo(m_pictures[0]);
            // All cells marked 1 come before those marked 2, so the swap's points run from the
            // first sign to the second.
            for (const char sign : {'1', '2'})
                std::ranges::copy(picture.Find(sign), std::back_inserter(step.swapPoints));
            step.showPoints = step.swapPoints;
            std::ranges::copy(picture.Find('+'), std::back_inserter(step.showPoints));
            step.maskPos = TextBoxClearOf(step.showPoints, m_board.Height());
        } else if (words[0] != "tool") {
            throw DesignError("there is no \"{}\" step", words[0]);
        }
        m_guide.stepList.push_back(step);
    }

    /// A colour is that of the piece, unless a feature has one of its own.
    void PlaceKeyed(char sign, std::string_view meaning) {
        // The colour carries over from item to item, so order matters. In "red,X" the feature X is
        // placed in red; if its code has no type, it uses the colour up and no red piece follows.
        // In "X,red" X gets no colour, and the red piece is placed as well.
        PieceType colour = PieceType::None;
        for (const std::string_view item : Split(meaning, ",")) {
            const Words words = Split(item, " ");
            if (const std::optional<PieceType> named = ColourNamed(words.at(0))) {
                colour = *named;
                continue;
            }
            const FeatureInfo& info = InfoOf(Known(FeatureNamed(words[0]), words[0]));
            // A big feature is placed once per block, at its anchor, and others on every cell with
            // the sign. The number after the name defaults to 1.
            for (const Cell cell : info.IsBig() ? BlockAnchors(m_board, sign) : m_board.Find(sign))
                m_sketch.Place(info.feature, cell, words.size() > 1 ? ReadNumber(words[1]) : 1, colour);
            if (!info.code.type)
                colour = PieceType::None;
        }
        if (IsColour(colour)) {
            for (const Cell cell : m_board.Find(sign))
                m_sketch.PlacePiece(cell, colour);
        }
    }

    std::vector<Drawing> m_pictures;
    Drawing m_board;
    Sketch m_sketch;
    std::map<char, std::string> m_keys;
    std::vector<Target> m_targets;
    GuideConfig m_guide;
    int m_boardSteps = 0;
};

Tutorial ReadTutorial(std::vector<std::string> lines) {
    // The partition must be stable: picture rows and steps both depend on their order. What it
    // returns is the second group, so the instructions end where the band begins.
    const auto band =
        std::ranges::stable_partition(lines, [](const std::string& line) { return line[0] != ' '; });
    TutorialReader reader(Drawing::FromBand({band.begin(), band.end()}));
    std::for_each(lines.begin(), band.begin(), [&](const std::string& line) { reader.Read(line); });
    return reader.Finish();
}

}  // namespace

std::map<int, Tutorial> ReadTutorials(const std::filesystem::path& file) {
    std::map<int, Tutorial> tutorials;
    for (const std::vector<std::string>& paragraph : ReadParagraphs(file)) {
        try {
            Tutorial tutorial = ReadTutorial(paragraph);
            // If two paragraphs have the same level, emplace keeps the first.
            tutorials.emplace(tutorial.guide.level, tutorial);
        } catch (const std::exception& error) {
            throw DesignError("{}, {}: {}", file.string(), paragraph.front(), error.what());
        }
    }
    return tutorials;
}

}  // namespace hearthside::levels
