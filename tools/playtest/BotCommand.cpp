// The commands that play levels to their end: one as a player would, or many on random boards.

#include "playtest/Bot.h"
#include "playtest/Command.h"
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

}  // namespace
}  // namespace hearthside
