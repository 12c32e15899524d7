// The bot plays levels without a window, as fast as they go: how many times faster than real time the
// game runs on one core.

#include <chrono>
#include <ctime>

#include "framework/save/SaveManager.h"
#include "playtest/Bot.h"

namespace hearthside {
namespace {

/// Levels with every kind of board: colours, wood, sand, grass, ducks and the rest.
constexpr std::array kLevels{8, 12, 20, 31, 45, 60, 77, 95, 120, 150};
/// The figure that the game must reach.
constexpr double kLeastSpeed = 1000;

double ProcessSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

Result<> Measure(Options options) {
    Harness harness(std::move(options));
    harness.EnsureCanvas();
    double gameSeconds = 0;
    double cpuSeconds = 0;
    int turns = 0;
    for (const int level : kLevels) {
        Wallet().gameLevel = level;
        const double start = ProcessSeconds();
        harness.LoadScene("game");
        const Bot::Result result = Bot(harness).Play();
        const double spent = ProcessSeconds() - start;
        fmt::print(
            "level {:4}: {:4} after {:3} moves, {:6.1f} s of play in {:6.3f} s: {:7.0f} times real time\n",
            level, result.outcome, result.turns, result.seconds, spent, result.seconds / spent);
        gameSeconds += result.seconds;
        cpuSeconds += spent;
        turns += result.turns;
    }
    const double speed = gameSeconds / cpuSeconds;
    fmt::print(
        "all: {} moves, {:.1f} s of play in {:.3f} s of one core: {:.0f} times real time (at least {:.0f})\n",
        turns, gameSeconds, cpuSeconds, speed, kLeastSpeed);
    if (speed < kLeastSpeed)
        return Failure{"the game runs slower than it must"};
    return {};
}

}  // namespace
}  // namespace hearthside

int main(int argc, char** argv) {
    using namespace hearthside;
    return RunProgram(Options::Program::Playtest, {argv, argv + argc}, Measure);
}
