#pragma once

#include <cstdint>

#include "levels/Workshop.h"

namespace hearthside::levels {

/// How the bot fared on a level, from games that were given more moves than a level may have.
struct Trial {
    int games = 0;
    /// The moves each won game took, fewest first.
    std::vector<int> wins;
    /// What went wrong in the games: a stall, or a problem that the game reported.
    std::vector<std::string> faults;

    /// The share of games that would have been won with this many moves.
    double WinRateWith(int moves) const;
    /// The moves whose share of wins comes nearest to this one; none when even the probe's moves fall short.
    std::optional<int> MovesFor(double winRate) const;
};

/// Plays levels with the bot on the real game, without boosters, and settles their moves and pressure.
class Tuner {
public:
    /// The moves a level is tried with: more than any level gets, to see how many the bot needs.
    static constexpr int kProbeMoves = 48;

    explicit Tuner(std::uint64_t seed);
    ~Tuner();

    /// Plays the level as it is, `games` times in a row.
    Trial Play(int level, MapData map, int games);
    /// Finds the draft, pressure and moves that bring the bot's win rate to the brief's.
    Tuning Tune(const Workshop& workshop, int level);

private:
    struct Game;
    std::unique_ptr<Game> m_game;
};

}  // namespace hearthside::levels
