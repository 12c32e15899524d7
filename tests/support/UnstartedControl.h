#pragma once

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {

/// A level's controller that is never started, so that its rules run alone on a board that a test draws:
/// its eight rule objects are made, and it is the running controller.
struct UnstartedControl : GameControl {
    using GameControl::MakeRules;

    /// Adds one to a hidden node, which is never shown and so never starts it.
    static Ref<GameControl> AddTo(Node& hidden) {
        hidden.SetActive(false);
        hidden.Add<UnstartedControl>().MakeRules();
        return hidden.Get<GameControl>();
    }

    /// Sizes the board to rows of words, the top row first, and hands each word to `place` with its cell.
    static void DrawRows(GameControl& control, const std::vector<std::string>& rows,
                         const std::function<void(Cell, const std::string&)>& place) {
        BoardModel& board = control.board;
        board.m_height = static_cast<int>(rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            std::istringstream words(rows[row]);
            const int y = board.m_height - 1 - static_cast<int>(row);
            int x = 0;
            for (std::string word; words >> word; ++x) {
                board.m_width = std::max(board.m_width, x + 1);
                place({x, y}, word);
            }
        }
        board.ResetStatus();
    }

    /// A piece's view on the cell, with the parts and the six colour pictures that its template gives it.
    static Ref<BaseBox> AddPiece(GameControl& control, Cell cell) {
        Node& node = control.GetNode().AddChild("box");
        node.SetLocalPosition(control.GetPoint(cell));
        BaseBox& piece = node.Add<BaseBox>();
        piece.m_texture = node.AddChild("texture").Add<Image>();
        Node& overlay = node.AddChild("rubber");
        piece.m_rubber = overlay.Add<Image>();
        overlay.SetActive(false);
        for (int colour = 1; colour <= 6; ++colour)
            piece.boxSps.push_back(LoadSprite(fmt::format("m3game/box/box{}", colour)));
        control.board.Box_Arr[cell] = piece;
        return piece;
    }
};

}  // namespace hearthside
