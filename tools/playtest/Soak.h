#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/level/MapData.h"
#include "playtest/Harness.h"

namespace hearthside {

class GameControl;

/// Plays game after game on random boards that hold every kind of blocker, and checks the board as a
/// player would see it: input opens only on a still board; at each rest every piece stands in one cell
/// and is drawn there, no match is left, the goal panel shows the counts that the rules keep; and every
/// turn ends. The boards and the moves follow from the seed.
class Soak {
public:
    /// The level number that the random boards are written to.
    static constexpr int kLevel = 500;

    Soak(Harness& harness, std::uint64_t seed) : m_harness(harness), m_random(seed) {}

    /// A board of 5 to 9 cells a side, with holes, pieces of every kind, blockers, covers, sand, oil and
    /// grass, and goals that it can meet.
    static MapData RandomLevel(Random& random);

    /// Plays one game on a new random board to its end.
    void PlayGame();

    int Games() const { return m_games; }
    int Turns() const { return m_turns; }
    int Won() const { return m_won; }
    /// What went wrong, each with the game and turn it was seen in.
    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    /// Runs frames until the board rests or the level is decided; false when the turn never ends.
    bool Settle(const GameControl& control);
    /// Checks one frame: input must not be open on a board that still moves.
    void CheckFrame(const GameControl& control);
    /// Checks the board at rest.
    void CheckRest(const GameControl& control);
    void Fault(std::string what);

    Harness& m_harness;
    Random m_random;
    int m_games = 0;
    int m_turns = 0;
    int m_won = 0;
    bool m_wasOpen = false;
    std::vector<std::string> m_faults;
};

}  // namespace hearthside
