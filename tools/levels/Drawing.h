#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/level/Cell.h"

namespace hearthside::levels {

/// A fault in the drawings, or a level that can't be made from them. It ends the tool, with its message.
struct DesignError : std::runtime_error {
    template <class... Arguments>
    explicit DesignError(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

/// A board drawn as text, a sign for each cell. It is seen through a window, which can be smaller than the
/// text: the signs of teleports may lie just outside the board.
class Drawing {
public:
    static constexpr char kNothing = '.';

    /// The drawings that stand side by side in these lines.
    static std::vector<Drawing> FromBand(const std::vector<std::string>& lines);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// `kNothing` beyond the text.
    char At(Cell cell) const;
    bool IsHole(Cell cell) const;
    /// Those of the window, from the bottom row up.
    std::vector<Cell> Cells() const;
    /// The cells of the whole text that have this sign, from the left.
    std::vector<Cell> Find(char sign) const;

    /// The window shrinks to what isn't a hole in `board`, a drawing of the same size.
    Drawing CroppedTo(const Drawing& board) const;
    Drawing WithoutMiddleColumn() const;

private:
    explicit Drawing(std::vector<std::string> rows);

    /// The top row first.
    std::vector<std::string> m_rows;
    Cell m_origin;
    int m_width;
    int m_height;
};

/// The runs of lines between the blank lines of a file, without its ";" comments.
std::vector<std::vector<std::string>> ReadParagraphs(const std::filesystem::path& file);
std::string ReadSource(const std::filesystem::path& file);
int ReadNumber(std::string_view word);

}  // namespace hearthside::levels
