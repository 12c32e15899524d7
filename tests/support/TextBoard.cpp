/*
 * Turns a board drawn as text into a level file, plays it through the game's own scene and reads
 * the board back as text. Construction writes the file under the level number, points the wallet
 * at that number, loads the scene and waits for the board to rest. Input goes in as drags and taps
 * at screen points, and Swipe and TapCell then run the game until the turn is over. Reading the
 * board goes through the current controller, so it needs a level in play.
 */
#include "support/TextBoard.h"

#include <sstream>

#include "engine/core/Files.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "playtest/BoardSight.h"

namespace hearthside {
namespace {

constexpr double kLongestSettle = 120;
/// Long enough for the goal intro.
constexpr double kLongestStart = 30;
constexpr int kColours = 6;

// A run of blanks of any length separates two words, so rows may be padded to line up.
std::vector<std::string> Words(const std::string& row) {
    std::istringstream stream(row);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Draw uses the empty result both to tell whether a lone letter is a special and to refuse a piece
// such as 1X. The letters must match LetterOfSpecial, or Rows would not use the words of the
// drawing.
std::optional<SpecialType> SpecialOfLetter(char letter) {
    switch (letter) {
    case 'R': return SpecialType::Row_Clear;
    case 'C': return SpecialType::Col_Clear;
    case 'A': return SpecialType::Area_Clear;
    case 'O': return SpecialType::Color_Clear;
    case 'F': return SpecialType::Fly_Clear;
    default: return std::nullopt;
    }
}

char LetterOfSpecial(SpecialType special) {
    switch (special) {
    case SpecialType::Row_Clear: return 'R';
    case SpecialType::Col_Clear: return 'C';
    case SpecialType::Area_Clear: return 'A';
    case SpecialType::Color_Clear: return 'O';
    case SpecialType::Fly_Clear: return 'F';
    case SpecialType::No_Clear: break;
    }
    return ' ';
}

// Up is negative because screen y grows downward, while a cell's y grows upward.
Vec2 SwipeStep(Direction direction) {
    constexpr float kLength = 60;
    switch (direction) {
    case Direction::Left: return {-kLength, 0};
    case Direction::Right: return {kLength, 0};
    case Direction::Up: return {0, -kLength};
    case Direction::Down: return {0, kLength};
    }
    return {};
}

}  // namespace

MapData TextBoard::Draw(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width and the others must match it; no rows make a map of 0 by 0.
    const int width = height > 0 ? static_cast<int>(Words(rows.front()).size()) : 0;
    MapData map = MapData::Blank(width, height);
    map.targets = {{Goal::Colour1, 99}};
    for (int colour = 1; colour <= kColours; ++colour)
        map.creators.push_back({static_cast<PieceType>(colour), 5});
    for (int row = 0; row < height; ++row) {
        const std::vector<std::string> words = Words(rows[static_cast<std::size_t>(row)]);
        if (static_cast<int>(words.size()) != width)
            throw std::invalid_argument(fmt::format("row {} has {} cells, not {}", row, words.size(), width));
        for (int x = 0; x < width; ++x) {
            // Text starts at the top and y counts from the bottom: with three rows, row 0 becomes
            // y 2.
            const Cell cell{x, height - 1 - row};
            const std::string& word = words[static_cast<std::size_t>(x)];
            const auto place = [&](int kind, int type, int level) {
                map.objBoxes.push_back(
                    {.kind = kind, .type = type, .level = level, .x = cell.x, .y = cell.y});
            };
            if (word == ".") {
                map.ValueAt(cell) = BoardValue::CanFill;
            } else if (word == "#") {
                map.ValueAt(cell) = BoardValue::NotFillCreate;
            } else if (word == "^") {
                map.ValueAt(cell) = BoardValue::CanCreate;
            } else if (word == "_") {
                map.objIce.push_back(
                    {.kind = static_cast<int>(IceKind::EmptyCell), .x = cell.x, .y = cell.y});
            } else if (word == "*") {
                // Nothing is written, so the cell keeps what MapData::Blank gave it.
                continue;
            } else if (word == "?") {
                place(99, 0, 0);
            } else if (word.size() == 1 && SpecialOfLetter(word[0])) {
                // A lone letter gets type 1, and the special travels in the level field, so R is
                // stored just as 1R is.
                place(0, 1, static_cast<int>(*SpecialOfLetter(word[0])));
            } else if (!word.empty() && word[0] >= '1' && word[0] <= '8' && word.size() <= 2) {
                // One digit is a plain piece, and a second character must be a special's letter: 3
                // is type 3 and 3C a column clear of type 3, while 12 is refused here and 9 by the
                // last branch.
                const std::optional<SpecialType> special =
                    word.size() == 2 ? SpecialOfLetter(word[1]) : std::optional(SpecialType::No_Clear);
                if (!special)
                    throw std::invalid_argument(fmt::format("no special is written {}", word));
                place(0, word[0] - '0', static_cast<int>(*special));
            } else {
                throw std::invalid_argument(fmt::format("no cell is written {}", word));
            }
        }
    }
    map.RedrawGround();
    return map;
}

TextBoard::TextBoard(std::initializer_list<std::string> rows, const std::function<void(MapData&)>& edit,
                     Options options)
    : Harness(std::move(options)) {
    MapData map = Draw(rows);
    if (edit)
        edit(map);
    EnsureCanvas();
    // File and wallet must be ready before the scene loads, because the level is found by its
    // number.
    const std::filesystem::path file =
        App().Config().appDataFolder / "Resources" / (LevelPath(kLevel) + ".txt");
    if (!WriteFileAtomically(file, LevelFileText(map)))
        throw HarnessError("cannot write {}", file.string());
    Wallet().gameLevel = kLevel;
    LoadScene("game");
    WaitUntil([] { return boardsight::IsAtRest(); }, kLongestStart);
}

TextBoard::~TextBoard() {
    // Quitting first lets problems that are reported during shutdown count too.
    Quit();
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

// Throws when no level is in play, and so do Board, Box and the readers built on them.
GameControl& TextBoard::Control() const {
    const Ref<GameControl> control = boardsight::Control();
    if (!control)
        throw HarnessError("no level is being played");
    return *control;
}

void TextBoard::Swipe(Cell cell, Direction direction) {
    StartSwipe(cell, direction);
    Settle();
}

void TextBoard::TapCell(Cell cell) {
    StartTap(cell);
    Settle();
}

void TextBoard::StartSwipe(Cell cell, Direction direction) {
    const Vec2 from = boardsight::CellPoint(cell);
    Drag(from, from + SwipeStep(direction));
}

void TextBoard::StartTap(Cell cell) {
    Tap(boardsight::CellPoint(cell));
}

void TextBoard::Settle() {
    // A decided level ends the wait even if the board is not at rest.
    WaitUntil([] { return boardsight::IsAtRest() || boardsight::Outcome() != "playing"; }, kLongestSettle);
}

SpecialType TextBoard::SpecialAt(Cell cell) const {
    const Ref<BaseBox> box = Box(cell);
    return box ? box->m_specialType : SpecialType::No_Clear;
}

PieceType TextBoard::TypeAt(Cell cell) const {
    const Ref<BaseBox> box = Box(cell);
    return box ? box->m_type : PieceType::None;
}

std::vector<std::string> TextBoard::Rows() const {
    const BoardModel& board = Board();
    std::vector<std::string> rows;
    for (int y = board.m_height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            // The hole is tested first, then the special, then the type, so a piece drawn as 3C
            // reads back as C and its type is not shown.
            std::string word = "_";
            if (IsHole(board.ChessBoard_Arr[cell]))
                word = ".";
            else if (const Ref<BaseBox> box = Box(cell); box && box->m_specialType != SpecialType::No_Clear)
                word = std::string(1, LetterOfSpecial(box->m_specialType));
            else if (box)
                word = std::to_string(static_cast<int>(box->m_type));
            row += (x > 0 ? " " : "") + word;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace hearthside
