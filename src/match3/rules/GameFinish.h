#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

class BaseBox;
class Node;

/// The end of a turn and of a level: ducks, flyers, shuffles, oil, the win bonus and the outcome.
class GameFinish : public GameRule {
public:
    using GameRule::GameRule;

    /// The level is won; the win bonus may be running.
    bool isWin = false;
    /// A result sequence is on screen: the revive offer, or the end of the bonus.
    bool isShow = false;
    /// The win has been taken into its completion sequence.
    bool isComplete = false;
    /// The bonus has ended or been skipped: placements still pending do nothing.
    bool isSkip = false;
    Ref<Node> skipNode;
    /// Diamond revives in this attempt, counted up to 4.
    int m_funhuoNum = 0;
    int m_videoNum = 0;
    /// The second-chance pack has been offered.
    bool showPack = false;

    /// Each time the board settles: false when the level goes on, true when it is won or out of moves
    /// and the outcome has taken over.
    bool CheckGame();
    /// Every goal is collected; `CheckWin2` also every goal token has reached the panel.
    bool CheckWin() const;
    bool CheckWin2() const;
    bool HasSpecial() const;
    int GetSpecialNum() const;

    /// The revive popup's outcomes: paid, by video, refused.
    void OnRevive();
    void OnReviveVideo();
    void OnShowLose();
    /// The skip panel, and the bonus's own end.
    void OnSkipPanelClick();

    // ---- Hints, dead boards and shuffles ----

    /// A reshuffle is running; the end of a fall does nothing meanwhile.
    bool m_isExchange = false;

    /// Shows the hint when input is open and a move exists.
    void ShowTip();
    /// Whether the player has a move; with `flag`, also hints at it.
    bool CheckCanMatch(bool flag);
    /// Whether swapping the piece with the cell makes a match at either; the grid is left as it was.
    bool CheckSwap(const Ref<BaseBox>& box1, Cell cell2);
    bool CheckCanMove(Cell cell) const;
    /// May be swapped with a colour special.
    bool CheckColorSwap(Cell cell) const;
    /// A plain colour piece, free of every cover.
    bool CheckNormalBox(Cell cell) const;
    void ShowTipAction(const Ref<BaseBox>& box1, Cell cell2);
    /// The banner of a dead board, then the reshuffle.
    void NoMoreMatches();
    void ExchangeBox();
    /// The praise banner of a long cascade; the count starts again.
    void DoCombo();

    /// What the end of a fall does with a board that has no move: a reshuffle, and after five fruitless
    /// ones in a row a flying clear in place of a plain piece, or without one the loss of the level. A
    /// level that is won or out of moves is left to end as it is. True when play now waits for what
    /// this started.
    bool HandleDeadBoard();

private:
    /// A revive gives the board back to the player, reshuffled first when it has no move.
    void ReopenBoard();
    void LevelComplete();
    void HarvestTime();
    void DoHarvest();
    void ShowSkip();
    void ShowReserveTarget();
    void ShowWinLayer();
    void ShowReviveLayer();
    /// Fades the board and slides its panels away before a result screen; the buttons of play go at once.
    void HideBoard(double delay);
    void ReviveSpecials(int revivesBefore);
    /// The level is lost with no revive, on a board where no move can be made.
    void LoseOnDeadBoard();

    /// Reshuffles in a row that left the board without a move.
    int m_fruitlessShuffles = 0;
};

}  // namespace hearthside
