/*
 * Splits bands of text into drawings and answers what stands on a cell, with y counted from the
 * bottom. CroppedTo moves a drawing's window but keeps the whole text, so positions are relative
 * to the window and Find still reaches signs around it. The readers at the end turn bad input into
 * a DesignError.
 */
#include "levels/Drawing.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace hearthside::levels {
namespace {

// The dot is also what At gives beyond the text, so all cells out there are holes.
constexpr std::string_view kHoleSigns = ".vx()[]";

}  // namespace

// Needs at least one row. The width is read from m_rows, since rows has been moved from.
Drawing::Drawing(std::vector<std::string> rows)
    : m_rows(std::move(rows)), m_width(std::ssize(m_rows.front())), m_height(std::ssize(m_rows)) {
    for (const std::string& row : m_rows) {
        if (std::ssize(row) != m_width)
            throw DesignError("the row \"{}\" isn't {} wide, as the first of its drawing is", row, m_width);
    }
}

// Lines "ab cd" and "ef gh" give one drawing of ab over ef and one of cd over gh.
std::vector<Drawing> Drawing::FromBand(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> columns;
    for (const std::string& line : lines) {
        const std::vector<std::string_view> rows = Split(line, " ");
        if (!columns.empty() && rows.size() != columns.size())
            throw DesignError("the line \"{}\" hasn't a row for each of {} drawings", line, columns.size());
        columns.resize(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            columns[i].emplace_back(rows[i]);
    }
    std::vector<Drawing> drawings;
    for (std::vector<std::string>& rows : columns)
        drawings.push_back(Drawing(std::move(rows)));
    return drawings;
}

char Drawing::At(Cell cell) const {
    const auto [x, y] = cell + m_origin;
    const bool isInText = y >= 0 && y < std::ssize(m_rows) && x >= 0 && x < std::ssize(m_rows.front());
    return isInText ? m_rows[m_rows.size() - 1 - y][x] : kNothing;
}

bool Drawing::IsHole(Cell cell) const {
    return kHoleSigns.find(At(cell)) != std::string_view::npos;
}

std::vector<Cell> Drawing::Cells() const {
    std::vector<Cell> cells;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x)
            cells.push_back({x, y});
    }
    return cells;
}

std::vector<Cell> Drawing::Find(char sign) const {
    std::vector<Cell> cells;
    // The temporary drawing has the full window. With an origin at x = 1, a sign in the text's
    // first column is found at x = -1.
    for (const Cell cell : Drawing(m_rows).Cells()) {
        if (At(cell - m_origin) == sign)
            cells.push_back(cell - m_origin);
    }
    std::ranges::sort(cells);
    return cells;
}

Drawing Drawing::CroppedTo(const Drawing& board) const {
    std::vector<Cell> cells = board.Cells();
    std::erase_if(cells, [&](Cell cell) { return board.IsHole(cell); });
    if (cells.empty())
        throw DesignError("a board has no cells");
    const auto [left, right] = std::ranges::minmax(cells, {}, &Cell::x);
    const auto [bottom, top] = std::ranges::minmax(cells, {}, &Cell::y);

    Drawing cropped = *this;
    // The origin is replaced, not added to, so both drawings should still have full windows. If
    // only columns 0 and 8 of nine are all holes, the origin is 1 and the width 7.
    cropped.m_origin = {left.x, bottom.y};
    cropped.m_width = right.x - left.x + 1;
    cropped.m_height = top.y - bottom.y + 1;
    return cropped;
}

// The result has a full window again, so cropping comes afterwards.
Drawing Drawing::WithoutMiddleColumn() const {
    std::vector<std::string> rows = m_rows;
    for (std::string& row : rows)
        row.erase(row.size() / 2, 1);
    return Drawing(std::move(rows));
}

std::vector<std::vector<std::string>> ReadParagraphs(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> paragraphs(1);
    std::istringstream text(ReadSource(file));
    for (std::string line; std::getline(text, line);) {
        if (line.empty())
            paragraphs.emplace_back();
        else if (!line.starts_with(';'))
            paragraphs.back().push_back(line);
    }
    // Runs of blank lines leave empty paragraphs, which go here.
    std::erase(paragraphs, std::vector<std::string>{});
    return paragraphs;
}

std::string ReadSource(const std::filesystem::path& file) {
    Result<std::string> text = ReadFile(file);
    if (!text)
        throw DesignError("{}", text.Reason());
    return std::move(*text);
}

int ReadNumber(std::string_view word) {
    if (const std::optional<int> number = ParseNumber<int>(word))
        return *number;
    throw DesignError("\"{}\" isn't a number", word);
}

}  // namespace hearthside::levels
