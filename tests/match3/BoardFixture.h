#pragma once

#include <iterator>
#include <sstream>

#include "engine/Application.h"
#include "engine/scene/Stage.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "match3/views/Board.h"
#include "support/GameTest.h"

namespace hearthside {

/// A level's controller on a small board drawn as text, top row first, one token a cell:
///
///     1 to 6  a colour          b  a ball          o  a bottle        .  an empty cell
///     R C A X F  a row, column, area, colour or flying special         -  a hole
///     j  a jelly of one layer   s  a stone         g  a gift box
///
/// A token may go on with overlays and flags: i ice, r rubber, u a bubble overlay, m falling.
/// Each cell has its touch, so swipes and taps go through hit testing as a player's do.
class BoardTest : public GameTest {
protected:
    GameControl& Build(const std::vector<std::string>& rows) {
        Node& level = EnsureCanvas().AddChild("level");
        control = level.Add<GameControl>();
        RunFrames(1);
        BoardModel& board = control->board;
        control->m_actionRoot = level;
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
        for (const Cell cell : board.Cells()) {
            Node& node = level.AddChild(fmt::format("cell{}_{}", cell.x, cell.y));
            node.SetSize(Vec2{BoardModel::kCellSize});
            node.SetLocalPosition(board.GetPoint(cell));
            node.Add<Board>().cell = cell;
        }
        board.ResetStatus();
        board.m_moveNum = 20;
        return *control;
    }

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
        BaseBox& piece = control->GetNode().AddChild(fmt::format("box{}_{}", cell.x, cell.y)).Add<BaseBox>();
        piece.GetNode().SetLocalPosition(board.GetPoint(cell));
        piece.m_texture = piece.GetNode().AddChild("texture").Add<Image>();
        piece.m_rubber = piece.GetNode().AddChild("rubber").Add<Image>();
        SetActive(piece.m_rubber, false);
        piece.m_row = cell.x;
        piece.m_col = cell.y;
        const char kind = token[0];
        if (kind >= '1' && kind <= '6') {
            piece.m_type = static_cast<PieceType>(kind - '0');
        } else if (kind == 'b') {
            piece.m_type = PieceType::Ball;
            piece.m_kind = PieceKind::Ball;
        } else if (kind == 'o') {
            piece.m_type = PieceType::Bottle;
        } else if (kind == 'j' || kind == 's' || kind == 'g') {
            piece.m_type = PieceType::Bottle;
            piece.m_kind = kind == 'j'   ? PieceKind::Jelly
                           : kind == 's' ? PieceKind::Stone
                                         : PieceKind::GiftBox;
            piece.m_level = 1;
        } else {
            const std::string specials = "RCAXF";
            piece.m_type = PieceType::None;
            piece.m_specialType = static_cast<SpecialType>(specials.find(kind) + 1);
        }
        for (const char overlay : token.substr(1)) {
            if (overlay == 'i')
                piece.iceLv = 1;
            else if (overlay == 'r')
                piece.rubberLv = 1;
            else if (overlay == 'u')
                piece.m_isBubble = true;
            else if (overlay == 'm')
                piece.m_moving = true;
        }
        board.Box_Arr[cell] = piece;
    }
};

}  // namespace hearthside
