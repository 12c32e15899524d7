// How the whole game fares on a machine without a GPU, at 1280x720, against the figures it must keep:
//
//     build/release/bin/game_bench launch build/release/bin/hearthside
//         starts the real game on a fresh data folder: the time to its first frame, its memory, and the
//         share of a core that its still first screen takes
//     build/release/bin/game_bench combo
//         two colour clears swapped on a full board of specials: the game's work and the whole frame, the
//         worst frame showing any hitch at the first use of an effect or a sound
//     build/release/bin/game_bench levels
//         resident memory over 200 levels, each played by the bot and drawn, and the home screen between

#include <fstream>
#include <numeric>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "bench/FrameBench.h"
#include "engine/core/Files.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "playtest/BoardSight.h"
#include "playtest/Bot.h"

namespace hearthside {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMostLaunchMilliseconds = 500;
constexpr double kMostGameWork = 1;
constexpr double kMostFrame = 1000.0 / 60;
constexpr long kMostResidentKilobytes = 250 * 1024;
constexpr double kMostIdleShare = 0.03;
constexpr int kLevels = 200;
/// What memory may grow by from the first levels to the last, in kilobytes.
constexpr long kMostGrowth = 16 * 1024;

long ResidentKilobytes(const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return 0;
}

/// User and system time of a process, in seconds.
double CpuSeconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The name, in brackets, may hold spaces; the fields after it are plain.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14)
            ticks += std::stol(field);
    }
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Percentile(std::vector<double> times, int percent) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() * static_cast<std::size_t>(percent) / 100];
}

std::string Verdict(bool isMet) {
    return isMet ? "met" : "MISSED";
}

Result<> Launch(const std::filesystem::path& program) {
    TemporaryFolder data;
    const std::filesystem::path journal = data.Path() / "hearthside.log";
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return Failure{"cannot start the game"};
    if (child == 0) {
        if (!std::getenv("DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string folder = data.Path().string();
        execl(program.c_str(), program.c_str(), "--data", folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto stop = [child] {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    };

    // The game writes a line to its log once its first frame is on the screen.
    double launch = -1;
    while (Clock::now() - start < std::chrono::seconds(20)) {
        std::ifstream log(journal);
        const std::string text((std::istreambuf_iterator<char>(log)), {});
        if (text.find("The first frame is shown") != std::string::npos) {
            launch = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            return Failure{"the game stopped before its first frame"};
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (launch < 0) {
        stop();
        return Failure{"the game showed no frame within 20 s"};
    }

    // The first screen settles; then it is left alone.
    std::this_thread::sleep_for(std::chrono::seconds(8));
    const double before = CpuSeconds(child);
    const Clock::time_point idleStart = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double share =
        (CpuSeconds(child) - before) / std::chrono::duration<double>(Clock::now() - idleStart).count();
    const long resident = ResidentKilobytes(std::to_string(child));
    stop();

    fmt::print("first frame {:.0f} ms after launch (at most {:.0f}): {}\n", launch, kMostLaunchMilliseconds,
               Verdict(launch <= kMostLaunchMilliseconds));
    fmt::print("still first screen: {:.1f}% of a core (at most {:.0f}%): {}\n", share * 100,
               kMostIdleShare * 100, Verdict(share <= kMostIdleShare));
    fmt::print("resident memory {} MiB (at most {}): {}\n", resident / 1024, kMostResidentKilobytes / 1024,
               Verdict(resident <= kMostResidentKilobytes));
    return {};
}

/// A full board of specials with two colour clears side by side in the middle: swapped, they clear
/// everything, and every special goes off.
MapData ComboBoard() {
    constexpr int kSize = 9;
    constexpr int kColours = 6;
    MapData map = MapData::Blank(kSize, kSize);
    map.move = 20;
    map.targets = {{Goal::Colour1, 999}};
    for (int colour = 1; colour <= kColours; ++colour)
        map.creators.push_back({static_cast<PieceType>(colour), 5});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Neighbours differ along a row by one and along a column by two, so nothing lines up.
            const int colour = (x + 2 * y) % kColours + 1;
            SpecialType special = SpecialType::No_Clear;
            if ((x + y) % 3 == 0)
                special = static_cast<SpecialType>(1 + (x + 3 * y) % 3);
            if (y == 4 && (x == 4 || x == 5))
                special = SpecialType::Color_Clear;
            map.objBoxes.push_back(
                {.kind = 0, .type = colour, .level = static_cast<int>(special), .x = x, .y = y});
        }
    }
    map.RedrawGround();
    return map;
}

Result<> Combo(Options options) {
    constexpr int kLevel = 500;
    Harness harness(std::move(options));
    FrameBench bench(harness);
    harness.EnsureCanvas();
    const std::filesystem::path file =
        App().Config().appDataFolder / "Resources" / (LevelPath(kLevel) + ".txt");
    if (!WriteFileAtomically(file, LevelFileText(ComboBoard())))
        return Failure{fmt::format("cannot write {}", file.string())};
    Wallet().gameLevel = kLevel;
    harness.LoadScene("game");
    harness.WaitUntil([] { return boardsight::IsAtRest(); }, 60);
    bench.RunFrames(60);
    bench.Print("The full board at rest");

    const Vec2 from = boardsight::CellPoint({4, 4});
    harness.Drag(from, from + Vec2{60, 0});
    int frames = 0;
    while (!boardsight::IsAtRest() && boardsight::Outcome() == "playing" && frames < 60 * 30) {
        bench.RunFrames(1);
        ++frames;
    }
    const FrameBench::Figures figures = bench.Take();
    bench.Print("Two colour clears swapped on the full board, until it is at rest again");
    std::vector<std::size_t> slowest(figures.work.size());
    std::iota(slowest.begin(), slowest.end(), std::size_t{0});
    std::ranges::sort(slowest, std::greater{}, [&](std::size_t i) { return figures.work[i]; });
    slowest.resize(std::min<std::size_t>(slowest.size(), 3));
    for (const std::size_t frame : slowest)
        fmt::print("  the game's work in frame {} after the swap: {:.2f} ms\n", frame + 1,
                   figures.work[frame]);
    const double work = Percentile(figures.work, 99);
    const double whole = Percentile(figures.whole, 99);
    fmt::print("game work, 99th percentile {:.2f} ms (at most {:.1f}): {}\n", work, kMostGameWork,
               Verdict(work <= kMostGameWork));
    fmt::print("whole frame, 99th percentile {:.2f} ms (at most {:.1f}): {}\n", whole, kMostFrame,
               Verdict(whole <= kMostFrame));
    const double worst = figures.whole.empty() ? 0 : std::ranges::max(figures.whole);
    fmt::print(
        "worst frame, with every effect and sound used for the first time, {:.2f} ms (at most {:.1f}): {}\n",
        worst, kMostFrame, Verdict(worst <= kMostFrame));
    if (!harness.Problems().empty())
        return Failure{fmt::format("the game reported a problem: {}", harness.Problems().front())};
    return {};
}

Result<> Levels(Options options) {
    Harness harness(std::move(options));
    FrameBench bench(harness);
    harness.EnsureCanvas();
    Bot bot(harness);
    std::vector<long> resident;
    for (int level = 1; level <= kLevels; ++level) {
        Wallet().gameLevel = level;
        harness.LoadScene("game");
        bench.RunFrames(30);
        bot.Play();
        bench.RunFrames(30);
        harness.LoadScene("Main");
        bench.RunFrames(30);
        if (level == 20 || level % 50 == 0)
            resident.push_back(ResidentKilobytes());
    }
    for (std::size_t i = 0; i < resident.size(); ++i)
        fmt::print("after {} levels: {} MiB resident\n", i == 0 ? 20 : 50 * i, resident[i] / 1024);
    const long growth = resident.back() - resident.front();
    fmt::print("growth from level 20 to level {}: {} kB (at most {}): {}\n", kLevels, growth, kMostGrowth,
               Verdict(growth <= kMostGrowth));
    if (!harness.Problems().empty())
        return Failure{fmt::format("the game reported a problem: {}", harness.Problems().front())};
    return {};
}

}  // namespace
}  // namespace hearthside

int main(int argc, char** argv) {
    using namespace hearthside;
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "launch" && argc == 3) {
        const Result<> result = Launch(argv[2]);
        if (!result)
            fmt::print(stderr, "game_bench: {}\n", result.Reason());
        return result ? 0 : 1;
    }
    if (mode == "combo" || mode == "levels") {
        std::vector<const char*> rest{argv[0]};
        rest.insert(rest.end(), argv + 2, argv + argc);
        return RunProgram(Options::Program::Playtest, rest, mode == "combo" ? Combo : Levels);
    }
    fmt::print(stderr, "game_bench launch PROGRAM | combo | levels\n");
    return 2;
}
