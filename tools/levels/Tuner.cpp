/*
 * Searches for the draft, pressure and moves that bring a bot's win rate on a level close to the
 * one its brief asks for. Each trial writes the level to disk, has the bot play it a number of
 * times with a fixed allowance of moves, and records the turns each win took. From those turns the
 * win rate under a smaller allowance is read off without playing again. Tune changes the board
 * only when no allowed count of moves gives the wanted rate.
 */
#include "levels/Tuner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Files.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "levels/Audit.h"
#include "levels/Composer.h"
#include "playtest/Bot.h"

namespace hearthside::levels {
namespace {

/// Enough to tell a level's win rate to within a band, and few enough to tune every level in minutes.
constexpr int kGamesPerTrial = 24;
// Limits a level to 12 * 24 = 288 games, and ends a search that swings between two neighbouring
// pressures.
constexpr int kMostTrials = 12;
// Drafts run from 0 to 3.
constexpr int kDrafts = 4;

/// Where each difficulty starts its search.
int FirstPressure(const Brief& brief) {
    // Early levels start gentle whatever difficulty their brief names.
    if (brief.level <= kLastGentleLevel)
        return 1;
    switch (brief.difficulty) {
    case Difficulty::Hard: return 5;
    case Difficulty::SuperHard: return 7;
    default: return brief.winRate > 0.8 ? 2 : 3;
    }
}

}  // namespace

double Trial::WinRateWith(int moves) const {
    if (games == 0)
        return 0;
    // The wins must be in rising order for the binary search. With wins in 10, 14, 14 and 20 turns
    // out of 8 games, 14 moves give 3 / 8 = 0.375.
    return static_cast<double>(std::ranges::upper_bound(wins, moves) - wins.begin()) / games;
}

std::optional<int> Trial::MovesFor(double winRate) const {
    // Half a game of slack allows for rates that fall between two whole numbers of wins: about
    // 0.02 with 24 games. The check for no wins has to come first, as front() below needs one.
    if (wins.empty() || WinRateWith(Tuner::kProbeMoves) < winRate - 0.5 / games)
        return std::nullopt;
    // The count whose share of wins comes nearest, the smaller one of two as near.
    int best = wins.front();
    // The rate changes only at a turn count that won a game, so no other counts need trying. The
    // wins rise, and the strict comparison keeps the earlier of two equals.
    for (const int moves : wins) {
        if (std::abs(WinRateWith(moves) - winRate) < std::abs(WinRateWith(best) - winRate))
            best = moves;
    }
    return best;
}

struct Tuner::Game {
    explicit Game(std::uint64_t seed) : harness(Options{.seed = seed}) { harness.EnsureCanvas(); }
    Harness harness;
};

Tuner::Tuner(std::uint64_t seed) : m_game(std::make_unique<Game>(seed)) {}

// Defined here because the unique_ptr can destroy a Game only where that type is complete.
Tuner::~Tuner() = default;

Trial Tuner::Play(int level, MapData map, int games) {
    Harness& harness = m_game->harness;
    // Replaces the map's own allowance, so that the trials can be compared and lower allowances
    // worked out from the same games.
    map.move = kProbeMoves;
    const std::filesystem::path file =
        App().Config().appDataFolder / "Resources" / (LevelPath(level) + ".txt");
    if (const Result<> written = WriteFileAtomically(file, LevelFileText(map)); !written)
        throw DesignError("{}", written.Reason());

    Trial trial;
    for (int game = 0; game < games; ++game) {
        // Counted before the game runs, so one that breaks off with an error lowers the win rate
        // like a loss.
        ++trial.games;
        Wallet().gameLevel = level;
        try {
            harness.LoadScene("game");
            const Bot::Result result = Bot(harness).Play();
            if (result.outcome == "won")
                trial.wins.push_back(result.turns);
        } catch (const HarnessError& error) {
            trial.faults.push_back(error.what());
        }
        // Collected after each game, whether it ended normally or not.
        for (std::string& problem : harness.TakeProblems())
            trial.faults.push_back(std::move(problem));
    }
    // WinRateWith and MovesFor both depend on this order.
    std::ranges::sort(trial.wins);
    std::filesystem::remove(file);
    return trial;
}

Tuning Tuner::Tune(const Workshop& workshop, int level) {
    const Brief& brief = workshop.BriefOf(level);
    Tuning best;
    // Larger than the gap between any two rates from 0 to 1, so the first tuning considered is
    // always taken.
    double bestMiss = 2;
    const auto consider = [&](const Tuning& tuning, double winRate) {
        const double miss = std::abs(winRate - brief.winRate);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = tuning;
        }
    };

    Tuning tuning{.draft = 0, .pressure = FirstPressure(brief), .moves = kMostMoves};
    for (int trial = 0; trial < kMostTrials; ++trial) {
        const Trial played = Play(level, workshop.Make(level, tuning), kGamesPerTrial);
        // Faults are reported but don't stop the search, and only the first of a trial is printed.
        if (!played.faults.empty())
            fmt::print(stderr, "level {}: {}\n", level, played.faults.front());
        const std::optional<int> moves = played.MovesFor(brief.winRate);
        // The first tuning that fits is returned at once, without a look at how near the earlier
        // ones came.
        if (moves && *moves >= kLeastMoves && *moves <= kMostMoves) {
            tuning.moves = *moves;
            return tuning;
        }
        // Out of reach: the nearest count of moves, then a gentler or a harsher board.
        tuning.moves = moves ? std::clamp(*moves, kLeastMoves, kMostMoves) : kMostMoves;
        consider(tuning, played.WinRateWith(tuning.moves));
        // Needing fewer moves than allowed means the board is too easy, so the pressure goes up.
        // No answer, or too many moves, means it is too hard.
        if (moves && *moves < kLeastMoves) {
            if (tuning.pressure == kMostPressure)
                break;
            ++tuning.pressure;
        } else if (tuning.pressure > 0) {
            // A hard level that stays too hard goes from 5 down to 0 in 6 trials, then starts each
            // new draft at 2 and spends 3 trials on it, so the 12 trials end with draft 2.
            --tuning.pressure;
        } else if (tuning.draft + 1 < kDrafts) {
            // The layout itself is too hard: another one, from a gentle start.
            tuning = {.draft = tuning.draft + 1,
                      .pressure = std::min(FirstPressure(brief), 2),
                      .moves = kMostMoves};
        } else {
            break;
        }
    }
    // Reached when the trials or the choices run out; this is the nearest miss, with its moves
    // held within the limits.
    return best;
}

}  // namespace hearthside::levels
