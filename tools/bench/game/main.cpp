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
//     build/release/bin/game_bench screens [--shots FOLDER] [NAME...]
//         the share of a core that the whole process takes on each animated and each still screen, run
//         at the game's own pace; with --shots, what the window shows at the end of each, beside the same
//         frame drawn whole

#include <fstream>
#include <numeric>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <SDL_image.h>

#include "bench/FrameBench.h"
#include "engine/core/Files.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "match3/rules/GameFinish.h"
#include "playtest/BoardSight.h"
#include "playtest/Bot.h"
#include "playtest/Sight.h"

namespace hearthside {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMostLaunchMilliseconds = 500;
constexpr double kMostGameWork = 1;
constexpr double kMostFrame = 1000.0 / 60;
constexpr long kMostResidentKilobytes = 250 * 1024;
constexpr double kMostIdleShare = 0.03;
constexpr double kMostAnimatedShare = 0.25;
constexpr double kMostStillShare = 0.02;
/// Past the story and the first room's tutorial.
constexpr int kPastTheStory = 99;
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

/// An easy level: a few pieces of one colour to collect, with most moves left for the win bonus.
MapData EasyBoard() {
    MapData map = MapData::Blank(9, 9);
    map.move = 30;
    map.targets = {{Goal::Colour1, 6}};
    for (int colour = 1; colour <= 5; ++colour)
        map.creators.push_back({static_cast<PieceType>(colour), 1});
    return map;
}

void PutLevel(int level, const MapData& map) {
    const std::filesystem::path file =
        App().Config().appDataFolder / "Resources" / (LevelPath(level) + ".txt");
    if (!WriteFileAtomically(file, LevelFileText(map)))
        throw HarnessError("cannot write {}", file.string());
}

void PastTheStory(int level, int gold) {
    Wallet().gameLevel = level;
    Wallet().gold = gold;
    Single().storySection = kPastTheStory;
}

/// Plays the easy level to a win: the board's last clears and the goal tokens still fly.
void WinEasyLevel(Harness& harness) {
    constexpr int kLevel = 500;
    harness.EnsureCanvas();
    PutLevel(kLevel, EasyBoard());
    PastTheStory(kLevel, 500);
    harness.LoadScene("game");
    harness.WaitUntil([] { return boardsight::IsAtRest(); }, 60);
    if (Bot(harness).Play().outcome != "won")
        throw HarnessError("the bot lost the easy level");
}

/// A screen of the game, how to reach it, and whether anything on it moves.
struct Screen {
    std::string_view name;
    bool isAnimated;
    /// How long it is measured for, unless `isOver` ends it sooner.
    double seconds;
    /// Runs frames until the screen shows. Those that the game would have drawn are drawn in the window
    /// where the screen would otherwise pay for work that the game does before it.
    std::function<void(Harness&, FrameBench&)> open;
    std::function<bool()> isOver = [] { return false; };
};

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens{
        {"start menu", true, 6,
         [](Harness& harness, FrameBench&) {
             harness.EnsureCanvas();
             PastTheStory(30, 500);
             harness.LoadScene("Start");
             harness.WaitFor("menu/play");
             harness.Wait(1);
         }},
        {"story dialog", true, 6,
         [](Harness& harness, FrameBench&) {
             harness.WaitFor("Dialog(Clone)/skipObj", 60);
             harness.Wait(2);
         }},
        {"room tutorial's hand", true, 6,
         [](Harness& harness, FrameBench&) {
             harness.WaitFor("Dialog(Clone)/skipObj", 60);
             harness.Tap("Dialog(Clone)/skipObj");
             harness.WaitFor("guide(Clone)/panel");
             harness.Wait(2);
         }},
        {"room with glowing spots", true, 6,
         [](Harness& harness, FrameBench&) {
             harness.EnsureCanvas();
             PastTheStory(3, 50000);
             harness.LoadScene("Main");
             harness.WaitFor("btn_Play");
             harness.Wait(3);
         }},
        {"still room", false, 6,
         [](Harness& harness, FrameBench&) {
             harness.EnsureCanvas();
             PastTheStory(3, 0);
             harness.LoadScene("Main");
             harness.WaitFor("btn_Play");
             harness.Wait(3);
         }},
        {"goal intro", true, 2.5,
         [](Harness& harness, FrameBench&) {
             harness.EnsureCanvas();
             PastTheStory(30, 500);
             harness.LoadScene("game");
             harness.WaitUntil([&] { return harness.IsOpen("Prefabs/TargetLayer"); });
         },
         [] { return boardsight::IsAtRest(); }},
        {"still level", false, 6,
         [](Harness& harness, FrameBench& bench) {
             harness.EnsureCanvas();
             PastTheStory(30, 500);
             harness.LoadScene("game");
             // The goal's intro and the falling pieces are drawn, as the first hint would otherwise
             // pay for the window's backdrop.
             bench.Pace(60 * Harness::kFramesPerSecond, [] { return boardsight::IsAtRest(); });
             if (!boardsight::IsAtRest())
                 throw HarnessError("the level did not come to rest");
             bench.Pace(Harness::kFramesPerSecond);
         }},
        {"win bonus", true, 6,
         [](Harness& harness, FrameBench&) {
             WinEasyLevel(harness);
             harness.WaitUntil([] { return boardsight::Control()->gameFinish->skipNode.Get() != nullptr; },
                               30);
         },
         // Looked for beside the board alone: a search through every node's path in each frame would
         // be a cost of the measure, not of the screen.
         [] {
             const Ref<GameControl> control = boardsight::Control();
             return !control || control->GetNode().Parent().Find("WinLayer(Clone)") != nullptr;
         }},
        {"\"Good job\" screen", true, 6,
         [](Harness& harness, FrameBench&) {
             WinEasyLevel(harness);
             harness.WaitUntil([&] { return harness.IsOpen("Prefabs/WinLayer"); }, 60);
             harness.Wait(2);
         }},
    };
    return screens;
}

/// The pixels of two pictures of one size that differ by more than `tolerance` in a channel; -1 when
/// they can't be compared.
long DifferingPixels(const std::filesystem::path& a, const std::filesystem::path& b, int tolerance) {
    const Surface first(IMG_Load(a.c_str()));
    const Surface second(IMG_Load(b.c_str()));
    if (!first || !second || first->w != second->w || first->h != second->h)
        return -1;
    const Surface one(SDL_ConvertSurfaceFormat(first.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const Surface other(SDL_ConvertSurfaceFormat(second.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!one || !other)
        return -1;
    long count = 0;
    for (int y = 0; y < one->h; ++y) {
        const auto* row =
            static_cast<const Uint8*>(one->pixels) + static_cast<std::ptrdiff_t>(y) * one->pitch;
        const auto* otherRow =
            static_cast<const Uint8*>(other->pixels) + static_cast<std::ptrdiff_t>(y) * other->pitch;
        for (int x = 0; x < one->w * 4; x += 4) {
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(row[x + channel] - otherRow[x + channel]) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

/// The folder for pictures of each screen, and the screens to measure: all when none is named.
struct ScreenChoice {
    std::optional<std::filesystem::path> shots;
    std::vector<std::string> names;
};

ScreenChoice& Choice() {
    static ScreenChoice choice;
    return choice;
}

std::string FileNameOf(std::string_view name) {
    std::string file;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            file += c;
        else if (!file.empty() && file.back() != '-')
            file += '-';
    }
    while (!file.empty() && file.back() == '-')
        file.pop_back();
    return file;
}

/// Off by one in a channel is rounding: a part drawn again blends over what was there the same way.
constexpr int kRounding = 2;

/// The frames that a screen's figure is taken from, in a function of their own, so that a profiler can be
/// told to count them alone: `valgrind --tool=callgrind --collect-atstart=no
/// --toggle-collect='*MeasuredPace*'` gives the instructions that they take, the same in every run.
[[gnu::noinline]] FrameBench::Pacing MeasuredPace(FrameBench& bench, int periods,
                                                  const std::function<bool()>& isOver) {
    return bench.Pace(periods, isOver);
}

Result<> MeasureScreen(const Options& options, const Screen& screen) {
    Harness harness(options);
    FrameBench bench(harness);
    screen.open(harness, bench);
    // The first frame in the window is drawn whole; it is not what the screen costs.
    bench.Pace(30);
    const int periods = static_cast<int>(screen.seconds * Harness::kFramesPerSecond);
    const FrameBench::Pacing pacing = MeasuredPace(bench, periods, screen.isOver);
    const double most = screen.isAnimated ? kMostAnimatedShare : kMostStillShare;
    fmt::print("{:<26} {:5.1f}% of a core over {:.1f} s (at most {:.0f}%): {}\n", screen.name,
               pacing.cpuShare * 100, pacing.seconds, most * 100, Verdict(pacing.cpuShare <= most));
    fmt::print("{:<26} {} of {} frames drawn by {}, {:.0f}% of the window in each, {} whole, {} late\n", "",
               pacing.drawn, pacing.frames,
               harness.Machine().graphics.IsDrawnByProcessor() ? "the processor" : "OpenGL",
               pacing.drawnShare * 100, pacing.whole, pacing.late);
    fmt::print("{:<26} laid out and listed in {:.0f} microseconds a frame, the median\n", "", pacing.listing);
    if (const auto& shots = Choice().shots) {
        std::filesystem::create_directories(*shots);
        const std::filesystem::path window = *shots / (FileNameOf(screen.name) + "-window.png");
        const std::filesystem::path whole = *shots / (FileNameOf(screen.name) + "-whole.png");
        if (const Result<> saved = bench.SaveWindow(window); !saved)
            return saved;
        harness.Shot(whole);
        fmt::print(
            "{:<26} the window against the frame drawn whole: {} pixels differ by more than rounding\n", "",
            DifferingPixels(window, whole, kRounding));
    }
    if (!harness.Problems().empty())
        return Failure{fmt::format("the game reported a problem: {}", harness.Problems().front())};
    return {};
}

Result<> MeasureScreens(Options options) {
    for (const Screen& screen : Screens()) {
        const std::vector<std::string>& names = Choice().names;
        if (!names.empty() && std::ranges::find(names, FileNameOf(screen.name)) == names.end())
            continue;
        if (const Result<> measured = MeasureScreen(options, screen); !measured)
            return Failure{fmt::format("{}: {}", screen.name, measured.Reason())};
    }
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
    if (mode == "compare" && argc == 4) {
        const long count = DifferingPixels(argv[2], argv[3], kRounding);
        if (count < 0) {
            fmt::print(stderr, "game_bench: the pictures can't be compared\n");
            return 1;
        }
        fmt::print("{} pixels differ by more than rounding\n", count);
        return count == 0 ? 0 : 1;
    }
    if (mode == "screens") {
        std::vector<const char*> rest{argv[0]};
        for (int i = 2; i < argc; ++i) {
            const std::string_view argument = argv[i];
            if (argument == "--shots" && i + 1 < argc)
                Choice().shots = argv[++i];
            else if (argument.starts_with("-"))
                rest.push_back(argv[i]);
            else
                Choice().names.emplace_back(argument);
        }
        return RunProgram(Options::Program::Playtest, rest, MeasureScreens);
    }
    if (mode == "combo" || mode == "levels") {
        std::vector<const char*> rest{argv[0]};
        rest.insert(rest.end(), argv + 2, argv + argc);
        return RunProgram(Options::Program::Playtest, rest, mode == "combo" ? Combo : Levels);
    }
    fmt::print(
        stderr,
        "game_bench launch PROGRAM | combo | levels | screens [--shots FOLDER] [NAME...] | compare A B\n");
    return 2;
}
