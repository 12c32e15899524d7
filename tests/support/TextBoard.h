#pragma once

#include <gmock/gmock.h>

#include "framework/level/MapData.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "playtest/Harness.h"

namespace hearthside {

/// A level on a small board drawn as text, played in the real game: rules are tested on it.
///
///     TextBoard level{"1 1 2 1",
///                     "3 4 1 5"};
///     level.Swipe({2, 0}, Direction::Up);
///     EXPECT_EQ(level.SpecialAt({2, 1}), SpecialType::Col_Clear);
///
/// Rows are drawn top first, one word for each cell:
///
/// - `1` to `8`: a piece of that type (7 a ball, 8 a bottle).
/// - `R`, `C`, `A`, `O`, `F`: a row, column, area, colour or flying clear; `1R` and the like keep the type
///   before the letter in the file.
/// - `?`: a piece from the colour bag.
/// - `*`: a cell that the board build gives a start colour of its own.
/// - `_`: a playable cell that starts empty.
/// - `.`: a hole that pieces fall through; `#` one that cuts the supply; `^` one above a spawn point.
///
/// The level has colours 1 to 6, 20 moves and a goal of 99 pieces of colour 1, unless `edit` says
/// otherwise; it can also place blockers. The level is entered through the real scene, and input then
/// goes through hit testing; `Swipe` and `TapCell` return once the turn has played out. The test fails when
/// the game reports a problem that it did not take.
class TextBoard : public Harness {
public:
    /// The number under which the level is saved and played.
    static constexpr int kLevel = 500;

    TextBoard(std::initializer_list<std::string> rows, const std::function<void(MapData&)>& edit = {},
              Options options = {});
    ~TextBoard();

    /// The level file as drawn, before `edit`.
    static MapData Draw(const std::vector<std::string>& rows);

    /// Swipes from a cell and lets the turn play out (`Settle`).
    void Swipe(Cell cell, Direction direction);
    /// Taps a cell and lets the turn play out.
    void TapCell(Cell cell);
    /// Only the input, for a look at the board in mid-turn.
    void StartSwipe(Cell cell, Direction direction);
    void StartTap(Cell cell);
    /// Runs until the board is at rest and takes input, or the level is decided.
    void Settle();

    GameControl& Control() const;
    BoardModel& Board() const { return Control().board; }
    Ref<BaseBox> Box(Cell cell) const { return Board().Box_Arr[cell]; }
    /// `No_Clear` where there is no piece.
    SpecialType SpecialAt(Cell cell) const;
    /// `None` where there is no piece.
    PieceType TypeAt(Cell cell) const;
    /// The board's pieces as text, top row first, in the words of the drawing; `_` where there is none.
    std::vector<std::string> Rows() const;
};

}  // namespace hearthside
