#pragma once

#include <string>

#include "playtest/BotPlanner.h"
#include "playtest/Harness.h"

namespace hearthside {

class GameControl;

/// Plays the level on the screen to its end as a player would: it looks at the board while it rests,
/// chooses the move that helps the goals most, and makes it with the pointer. It never looks at the
/// pieces still to come.
class Bot {
public:
    struct Result {
        /// "won" or "lost".
        std::string outcome;
        int turns = 0;
        /// Of game time.
        double seconds = 0;
    };

    explicit Bot(Harness& harness) : m_harness(harness) {}

    /// Throws a `HarnessError` when no level is being played, or the board stops taking moves.
    Result Play();

    /// What the bot sees of the running level's board.
    static BotPlanner Look(const GameControl& control);
    /// "playing", "won" or "lost" (out of moves, the revive offer open).
    static std::string Outcome(Harness& harness);
    /// The board is still and takes input.
    static bool AtRest(const GameControl& control);

    /// Makes the move with the pointer; true when the board took it.
    bool Make(const GameControl& control, const BotMove& move);
    /// Does what a tool lesson of the tutorial asks: picks up the tool it lifts, or uses the armed tool on
    /// the cell it opens. False when no such step is shown.
    bool TakeToolLesson(const GameControl& control);

private:
    Harness& m_harness;
};

}  // namespace hearthside
