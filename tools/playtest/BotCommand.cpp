// The commands that play levels to their end, one as a player would or many on random boards, and the
// whole game under a monkey.

#include "playtest/Bot.h"
#include "playtest/Command.h"
#include "playtest/MonkeySoak.h"
#include "playtest/Soak.h"

namespace hearthside {
namespace {

const Command kBot("bot", [](Harness& game, const Arguments&, Json& answer) {
    const Bot::Result result = Bot(game).Play();
    answer["outcome"] = result.outcome;
    answer["turns"] = result.turns;
    answer["seconds"] = result.seconds;
});

constexpr int kMostSoakGames = 100000;

const Command kSoak("soak GAMES", [](Harness& game, const Arguments& arguments, Json& answer) {
    Soak soak(game, game.GetOptions().seed);
    const int games = static_cast<int>(arguments.Number(0, 1, kMostSoakGames));
    for (int i = 0; i < games; ++i)
        soak.PlayGame();
    answer["games"] = soak.Games();
    answer["won"] = soak.Won();
    answer["turns"] = soak.Turns();
    answer["faults"] = soak.Faults();
});

constexpr int kMostMonkeyRuns = 100000;
constexpr int kMostInputsInARun = 1000000;

/// Each run is a new install of its own, and only one game runs at a time: the harness's game is closed
/// meanwhile, and started again on its data afterwards.
void PlayMonkeySoak(Harness& game, const Arguments& arguments, Json& answer) {
    const Options options = game.GetOptions();
    const int runs = static_cast<int>(arguments.Number(0, 1, kMostMonkeyRuns));
    const int inputs = static_cast<int>(arguments.Number(1, 1, kMostInputsInARun));
    game.Quit();
    MonkeySoak soak(options.seed);
    for (int i = 0; i < runs; ++i)
        soak.PlayRun(inputs);
    game.Restart(options);
    answer["runs"] = soak.Runs();
    answer["inputs"] = soak.Inputs();
    answer["restarts"] = soak.Restarts();
    answer["clockMoves"] = soak.ClockMoves();
    answer["purchases"] = soak.Purchases();
    answer["longestStill"] = soak.LongestStill();
    answer["faultCount"] = soak.FaultCount();
    answer["faults"] = soak.Faults();
}

const Command kMonkeySoak("monkeysoak RUNS INPUTS", PlayMonkeySoak);

}  // namespace
}  // namespace hearthside
