// Plays every level with the bot, without boosters, on seeds that the level generator never used, and tells
// the win rate by level and by difficulty.
//
//   level_bench play FIRST LAST TRIES RESULTS   plays the levels of a range into a results file
//   level_bench report CHART RESULTS...         sums the results up, and draws the win rates into an SVG

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/Application.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "playtest/BoardSight.h"
#include "playtest/Bot.h"

namespace hearthside {
namespace {

// Play adds the first level of its range to this, so ranges that start at different levels get
// different seeds: a range from 101 runs on 9,000,101.
constexpr std::uint64_t kSeed = 9'000'000;
// Report looks for each level from 1 to this one, and Chart scales its x axis by it, so a change
// moves both together.
constexpr int kLevels = 2015;

// The share of tries to be won, from 0 to 1, with both ends inside the band. Report multiplies by
// 100 to print it.
struct Bands {
    std::string_view name;
    double least;
    double most;
};

/// By difficulty, and the first levels on their own.
constexpr Bands kBands[] = {{"normal", 0.60, 0.90}, {"hard", 0.30, 0.55}, {"super hard", 0.10, 0.35}};
// Applies whatever the difficulty of those levels. Report and the chart's lines leave them out of
// the difficulties, so no try is judged twice.
constexpr Bands kFirstLevels{"levels 1 to 20", 0.85, 1.0};
constexpr int kFirstLevelCount = 20;

/// What holds a board that doesn't come to rest.
std::string StateOfBoard() {
    const Ref<GameControl> control = boardsight::Control();
    if (!control)
        return "no board";
    // Counted over the cells that hold a box; empty cells are skipped.
    int moving = 0;
    for (const Cell cell : control->board.Cells()) {
        if (const Ref<BaseBox> box = control->board.Box_Arr[cell]; box && box->m_moving)
            ++moving;
    }
    return fmt::format(
        "input {}, fall ended {}, {} flying, {} pieces moving, {} moves left, clears due {}, "
        "fill waiting {}, exchange {}, goals left {} {}, shown {} {}",
        control->ControlTouch, control->fillDownEnd, control->m_flyCount, moving, control->board.m_moveNum,
        control->m_clearsDue, control->fillWaiting, control->gameFinish->m_isExchange,
        control->board.m_targetCounts[0], control->board.m_targetCounts[1], control->board.m_targetCounts2[0],
        control->board.m_targetCounts2[1]);
}

// What one line of a results file holds: Play writes the fields in this order and Report reads
// them back in the same order, so the two must change together.
struct Outcome {
    int level = 0;
    // Also the index into kBands and the chart's colours, so 0 is "normal" and 2 is "super hard".
    // It stays 0 when the level fails to load.
    int difficulty = 0;
    int tries = 0;
    int wins = 0;
    // Empty as long as nothing went wrong. Once it is set, the level gets no further tries.
    std::string fault;
};

// One harness serves the whole range. A level that goes wrong is noted in its line and the run
// goes on to the next, so the return value is 0 even then; it is Report that turns faults into a
// status.
int Play(int first, int last, int tries, const std::filesystem::path& results) {
    Harness harness(Options{.seed = kSeed + static_cast<std::uint64_t>(first)});
    harness.EnsureCanvas();
    std::ofstream out(results);
    for (int level = first; level <= last; ++level) {
        Outcome outcome{.level = level};
        if (const Result<MapData> map = LoadLevel(level); map)
            outcome.difficulty = static_cast<int>(map->difficulty);
        else
            outcome.fault = map.Reason();
        // A level that didn't load enters with a fault, so it is written with 0 tries.
        for (int game = 0; game < tries && outcome.fault.empty(); ++game) {
            Wallet().gameLevel = level;
            // Counted before the game starts, so a try that ends in an error counts as one that
            // wasn't won.
            ++outcome.tries;
            try {
                harness.LoadScene("game");
                harness.RunFrames(1);
                // This fault doesn't stop the current game, which is still played and counted; it
                // stops the tries after it.
                if (const Ref<GameControl> control = boardsight::Control();
                    !control || !control->VerifyTarget())
                    outcome.fault = "the goals don't count what the board holds";
                outcome.wins += Bot(harness).Play().outcome == "won" ? 1 : 0;
            } catch (const HarnessError& error) {
                // The state is read here, while the board that got stuck can still be asked for
                // it.
                outcome.fault = fmt::format("try {}: {} ({})", game + 1, error.what(), StateOfBoard());
            }
            // A problem that the game reported replaces whatever fault was noted above, as there
            // is room for one.
            if (const std::vector<std::string> problems = harness.TakeProblems(); !problems.empty())
                outcome.fault = problems.front();
        }
        // Report reads one level per line, so a fault of several lines would be taken for several
        // levels.
        std::ranges::replace(outcome.fault, '\n', ' ');
        out << fmt::format("{} {} {} {} {}\n", level, outcome.difficulty, outcome.tries, outcome.wins,
                           outcome.fault);
        // A run that is cut short keeps the levels it has finished.
        out.flush();
    }
    return 0;
}

std::string Chart(const std::map<int, Outcome>& outcomes) {
    constexpr int kWidth = 1000;
    constexpr int kHeight = 300;
    constexpr int kLeft = 50;
    constexpr int kTop = 30;
    constexpr std::string_view kColours[] = {"#3a8f4c", "#d08a1e", "#c23b3b"};
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" font-family=\"sans-serif\" "
        "font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
        kWidth + kLeft + 20, kHeight + kTop + 50);
    svg += fmt::format(
        "<text x=\"{}\" y=\"18\" font-size=\"14\">The bot's win rate by level (dots) and by "
        "difficulty over each 100 levels (lines)</text>\n",
        kLeft);
    // SVG's y grows downwards, so the rate is turned over: 100% is at 30, 60% at 150 and 0% at
    // 330.
    const auto yOf = [&](double rate) { return kTop + kHeight * (1 - rate); };
    for (int tenth = 0; tenth <= 10; tenth += 2) {
        const double y = yOf(tenth / 10.0);
        svg += fmt::format(
            "<line x1=\"{}\" x2=\"{}\" y1=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"#ddd\"/>"
            "<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{}%</text>\n",
            kLeft, kLeft + kWidth, y, y, kLeft - 6, y + 4, tenth * 10);
    }
    for (int level = 0; level <= kLevels; level += 250) {
        // Dividing by a double keeps the fraction: level 250 is at 50 + 250000 / 2015 = 174.1. The
        // mark for 0 is labelled 1, as levels count from 1.
        const double x = kLeft + kWidth * level / double(kLevels);
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", x,
                           kTop + kHeight + 18, std::max(level, 1));
    }
    svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">level</text>\n", kLeft + kWidth / 2,
                       kTop + kHeight + 38);
    for (const auto& [level, outcome] : outcomes) {
        // A level without tries has no rate, and would divide by zero below.
        if (outcome.tries == 0)
            continue;
        // Half a level back puts the dot in the middle of its level's share of the width.
        const double x = kLeft + kWidth * (level - 0.5) / kLevels;
        svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"1.6\" fill=\"{}\" opacity=\"0.7\"/>\n", x,
                           yOf(double(outcome.wins) / outcome.tries), kColours[outcome.difficulty % 3]);
    }
    // The mean of each difficulty over stretches of a hundred levels, as a line.
    constexpr int kStretch = 100;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        std::string points;
        for (int first = 1; first <= kLevels; first += kStretch) {
            int tries = 0;
            int wins = 0;
            // The map is sorted by level, so this visits just the stretch: 1 to 100, then 101 to
            // 200. Levels without a result are simply not met.
            for (auto at = outcomes.lower_bound(first); at != outcomes.end() && at->first < first + kStretch;
                 ++at) {
                // The first levels have a band of their own, so the first stretch counts from
                // level 21.
                if (at->second.difficulty == difficulty && at->first > kFirstLevelCount) {
                    tries += at->second.tries;
                    wins += at->second.wins;
                }
            }
            // Tries are pooled, so a level with more of them weighs more. A stretch without tries
            // of this difficulty adds no point, and the line runs straight between its neighbours.
            // The first point is at 50 + 51000 / 2015 = 75.3, the middle of its stretch.
            if (tries > 0)
                points += fmt::format("{:.1f},{:.1f} ", kLeft + kWidth * (first + kStretch / 2.0) / kLevels,
                                      yOf(double(wins) / tries));
        }
        svg += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2.5\"/>\n",
                           points, kColours[difficulty]);
    }
    // The legend, to the right of the title, with 120 pixels for each entry.
    for (int i = 0; i < 3; ++i) {
        svg += fmt::format(
            "<circle cx=\"{}\" cy=\"{}\" r=\"5\" fill=\"{}\"/><text x=\"{}\" y=\"{}\">{}</text>\n",
            kLeft + 620 + i * 120, 14, kColours[i], kLeft + 628 + i * 120, 18, kBands[i].name);
    }
    return svg + "</svg>\n";
}

// Returns 0 when all is well, or else a sum of bits: 2 for a group out of its band, 4 for a level
// with a fault or without a win, 8 for levels that weren't played. Bands missed and levels missing
// give 10.
int Report(const std::filesystem::path& chart, std::span<const std::string> files) {
    std::map<int, Outcome> outcomes;
    for (const std::string& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            Outcome outcome;
            words >> outcome.level >> outcome.difficulty >> outcome.tries >> outcome.wins;
            // The fault is the rest of the line, spaces included. With nothing left to read it
            // stays empty.
            std::getline(words >> std::ws, outcome.fault);
            // A level met again replaces its earlier result, so a file with levels played anew
            // belongs after the older ones.
            outcomes[outcome.level] = outcome;
        }
    }
    int status = 0;
    const auto sum = [&](std::string_view name, const Bands& bands, auto&& isIn) {
        int tries = 0;
        int wins = 0;
        int levels = 0;
        for (const auto& [level, outcome] : outcomes) {
            if (isIn(outcome)) {
                tries += outcome.tries;
                wins += outcome.wins;
                ++levels;
            }
        }
        // A group without tries gets 0, which is below each band's lower end, so it is told as out
        // of band.
        const double rate = tries == 0 ? 0 : double(wins) / tries;
        const bool inBand = rate >= bands.least && rate <= bands.most;
        status |= inBand ? 0 : 2;
        fmt::print("{:15} {:5} levels  won {:5.1f}% of {:6} tries  (band {:.0f} to {:.0f}%){}\n", name,
                   levels, 100 * rate, tries, 100 * bands.least, 100 * bands.most,
                   inBand ? "" : "  OUT OF BAND");
    };
    sum(kFirstLevels.name, kFirstLevels, [](const Outcome& o) { return o.level <= kFirstLevelCount; });
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        sum(kBands[difficulty].name, kBands[difficulty],
            [&](const Outcome& o) { return o.level > kFirstLevelCount && o.difficulty == difficulty; });
    }
    int missing = 0;
    for (int level = 1; level <= kLevels; ++level) {
        const auto found = outcomes.find(level);
        if (found == outcomes.end()) {
            ++missing;
            continue;
        }
        const Outcome& outcome = found->second;
        if (!outcome.fault.empty())
            fmt::print("level {}: {}\n", level, outcome.fault);
        else if (outcome.wins == 0)
            fmt::print("level {}: never won in {} tries\n", level, outcome.tries);
        // A level that was written with 0 tries has no win either, so it sets the bit too.
        if (!outcome.fault.empty() || outcome.wins == 0)
            status |= 4;
    }
    if (missing > 0) {
        fmt::print("{} levels were not played\n", missing);
        status |= 8;
    }
    // Drawn whatever the status, so that a bad result can be looked at.
    std::ofstream(chart) << Chart(outcomes);
    return status;
}

}  // namespace
}  // namespace hearthside

int main(int argc, char** argv) {
    using namespace hearthside;
    // Leaves out the program's name, so the command is at 0 and its own arguments follow.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        // Exactly four arguments after the command, whereas report takes a chart and one or more
        // results files.
        if (arguments.size() == 5 && arguments[0] == "play")
            return Play(std::stoi(arguments[1]), std::stoi(arguments[2]), std::stoi(arguments[3]),
                        arguments[4]);
        if (arguments.size() >= 3 && arguments[0] == "report")
            return Report(arguments[1], std::span(arguments).subspan(2));
    } catch (const std::exception& error) {
        // A number that std::stoi can't read ends here as well. The 1 can't be mistaken for
        // Report's status, whose bits begin at 2.
        std::cerr << error.what() << "\n";
        return 1;
    }
    std::cerr << "usage: level_bench play FIRST LAST TRIES RESULTS | report CHART RESULTS...\n";
    return 1;
}
