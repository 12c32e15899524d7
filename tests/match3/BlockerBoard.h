#pragma once

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "match3/views/BigObstacle.h"
#include "match3/views/Cage.h"
#include "match3/views/Floor.h"
#include "match3/views/Obstacle.h"
#include "match3/views/PaoPao.h"
#include "support/GameTest.h"

namespace hearthside {

/// A small board of blockers, drawn as text, on a level controller that is never started, so that the
/// blocker rules run alone: the test marks hits as a match or a blast would and runs the sweeps of a
/// clear pass. Rows run from the top down; a cell is a piece or an obstacle, then `/` and its layers:
///
///     "1 2 W2/p1 b/u"   colour pieces 1 and 2, wood of 2 hits under a bubble cover, a bottle with a bubble
///
/// Pieces: `1`-`6` colours, `o` ball, `b` bottle, `s` soup, `d` duck, `tC` a time bomb of colour C, and with
/// their hits `jN` jelly, `gN` grass bag, `mN` jam jar, `xN` gift box, `kN` stone, `qN` grass stone.
/// Obstacles, with their hits: `WN` wood, `LN` lamp, `YN` toy box, `EN` jewelry, `AN` colour carton of
/// colour 1, `PN` flowerpot, `NN` a button chain (then `>` joined right, `^` up, `+` both); `R` bread
/// machine, `I` ice machine; and on two by two cells from their upper left one, the others written `_`: `CN`
/// cake, `F` cloth set, `M` bubble machine. `.` is an empty cell. Layers: `cN` cage, `pN` bubble cover, `iN`
/// ice, `rN` rubber, `u` bubble, `sN` sand, `o` oil, `g` grass, `e` duck exit.
class BlockerBoard : public GameTest {
protected:
    BlockerBoard();

    void Draw(const std::vector<std::string>& rows);
    void Goals(const std::vector<Target>& goals);

    /// What a blast marks on the cell.
    void Blast(Cell cell);
    /// What a match beside the cell marks on it.
    void Beside(Cell cell);
    /// The cell is part of a match.
    void Matched(Cell cell);
    /// The blocker sweeps of one clear pass, in their order.
    void Sweep();

    /// The logical and the shown counts left of goal i.
    int Left(int i) const { return control->board.m_targetCounts.at(static_cast<std::size_t>(i)); }
    int Shown(int i) const { return control->board.m_targetCounts2.at(static_cast<std::size_t>(i)); }
    /// The path of the picture that a view's image shows.
    static std::string PictureOf(const Ref<Image>& image);

    BoardModel& Board() const { return control->board; }
    Ref<BaseBox> Piece(Cell cell) const { return control->board.Box_Arr[cell]; }
    Ref<Obstacle> ObstacleAt(Cell cell) const { return control->board.Obstacle_Arr[cell]; }

    Ref<Node> level;
    Ref<GameControl> control;

private:
    void Place(Cell cell, const std::string& token);
    void Layer(Cell cell, const std::string& token);
    Ref<BaseBox> MakePiece(Cell cell);
    Ref<Obstacle> MakeObstacle(Cell cell, bool isBig);
    template <class View>
    Ref<View> MakeCover(Cell cell);
};

}  // namespace hearthside
