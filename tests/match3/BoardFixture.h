#pragma once

#include <iterator>
#include <sstream>

#include "engine/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Stage.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "match3/views/Board.h"
#include "support/GameTest.h"
#include "support/UnstartedControl.h"

namespace hearthside {

/// A level's controller on a small board drawn as text, top row first, one token a cell:
///
///     1 to 6  a colour          b  a ball          o  a bottle        .  an empty cell
///     R C A X F  a row, column, area, colour or flying special         -  a hole
///     j  a jelly of one layer   s  a stone         g  a gift box
///
/// A token may go on with overlays and flags: i ice, r rubber, u a bubble overlay, m falling.
/// Each cell has its touch, so swipes and taps go through hit testing as a player's do. The pieces are
/// the level's own, but the controller is never started: no level file, no goal intro.
class BoardTest : public GameTest {
protected:
    GameControl& Build(const std::vector<std::string>& rows) {
        // The controller is never started, so the rules run alone on the drawn board; the cells' touch
        // lies on a layer of its own, which is shown.
        Node& canvas = EnsureCanvas();
        Node& level = canvas.AddChild("level");
        control = UnstartedControl::AddTo(level);
        BoardModel& board = control->board;
        control->m_actionRoot = level.AddChild("actions");
        control->m_baseBox = "m3game/piece";
        control->ControlTouch = true;
        board.m_height = static_cast<int>(rows.size());
        std::istringstream firstRow(rows.at(0));
        board.m_width = static_cast<int>(std::distance(std::istream_iterator<std::string>(firstRow), {}));
        for (int row = 0; row < board.m_height; ++row) {
            std::istringstream tokens(rows[static_cast<std::size_t>(row)]);
            std::string token;
            for (int x = 0; tokens >> token; ++x)
                Place({x, board.m_height - 1 - row}, token);
        }
        Node& touch = canvas.AddChild("touch");
        for (const Cell cell : board.Cells()) {
            Node& node = touch.AddChild(fmt::format("cell{}_{}", cell.x, cell.y));
            node.SetSize(Vec2{BoardModel::kCellSize});
            node.SetLocalPosition(board.GetPoint(cell));
            node.Add<Board>().cell = cell;
        }
        board.ResetStatus();
        board.m_moveNum = 20;
        return *control;
    }

    /// Keeps the refill from starting, as a colour clear does, so that a test sees the board as the
    /// clear passes leave it.
    void HoldRefill() { control->doingColor = true; }

    /// The cell's piece, or null.
    BaseBox* At(Cell cell) const { return control->board.Box_Arr[cell].Get(); }
    CellState StateAt(Cell cell) const { return control->board.Status_Arr[cell]; }
    SpecialType SpecialAt(Cell cell) const {
        const BaseBox* piece = At(cell);
        return piece ? piece->m_specialType : SpecialType::No_Clear;
    }
    /// The cells in that state, by x then y.
    std::vector<Cell> CellsIn(CellState state) const {
        std::vector<Cell> cells;
        for (const Cell cell : control->board.Cells()) {
            if (StateAt(cell) == state)
                cells.push_back(cell);
        }
        return cells;
    }

    Vec2 PixelOf(Cell cell) const {
        const Vec2 world = control->GetNode().ToWorld() * control->GetPoint(cell);
        return App().GetStage().WorldToWindow() * world;
    }
    /// A swipe of a finger from the cell's centre, 60 units long.
    void Swipe(Cell cell, Direction d, float length = 60) {
        const Vec2 from = PixelOf(cell);
        const Vec2 along = d == Direction::Left    ? Vec2{-1, 0}
                           : d == Direction::Right ? Vec2{1, 0}
                           : d == Direction::Up    ? Vec2{0, -1}
                                                   : Vec2{0, 1};
        Drag(from, from + along * length);
    }
    void TapCell(Cell cell) { Tap(PixelOf(cell)); }

    Ref<GameControl> control;

private:
    void Place(Cell cell, const std::string& token) {
        BoardModel& board = control->board;
        if (token == "-") {
            board.ChessBoard_Arr[cell] = BoardValue::CanFill;
            return;
        }
        if (token == ".")
            return;
        const Ref<BaseBox> made = Instantiate<BaseBox>(control->m_baseBox, control->GetNode());
        ASSERT_TRUE(made);
        BaseBox& piece = *made;
        piece.GetNode().SetLocalPosition(board.GetPoint(cell));
        const char kind = token[0];
        const std::string specials = "RCAXF";
        if (kind >= '1' && kind <= '6')
            piece.InitType(cell, static_cast<PieceType>(kind - '0'), SpecialType::No_Clear);
        else if (kind == 'b')
            piece.InitQiu(cell);
        else if (kind == 'o')
            piece.InitType(cell, PieceType::Bottle, SpecialType::No_Clear);
        else if (kind == 'j')
            piece.InitJelly(cell, 1);
        else if (kind == 's')
            piece.InitStone(cell, StoneType::Stone, 1);
        else if (kind == 'g')
            piece.InitGiftBox(cell, 1);
        else
            piece.InitType(cell, PieceType::Colour1, static_cast<SpecialType>(specials.find(kind) + 1));
        for (const char overlay : token.substr(1)) {
            if (overlay == 'i')
                piece.SetIce(1);
            else if (overlay == 'r')
                piece.SetRubber(1);
            else if (overlay == 'u')
                piece.SetBubble();
            else if (overlay == 'm')
                piece.m_moving = true;
        }
        board.Box_Arr[cell] = piece;
    }
};

}  // namespace hearthside
