// The command that plays a level to its end.

#include "playtest/Bot.h"
#include "playtest/Command.h"

namespace hearthside {
namespace {

const Command kBot("bot", [](Harness& game, const Arguments&, Json& answer) {
    const Bot::Result result = Bot(game).Play();
    answer["outcome"] = result.outcome;
    answer["turns"] = result.turns;
    answer["seconds"] = result.seconds;
});

}  // namespace
}  // namespace hearthside
