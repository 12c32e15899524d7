// Switches the home screen between rooms, without a window: how long each takes behind its overlay, and
// whether memory stays flat. The figures are those of a release build:
//
//     build/release/bin/room_bench

#include <chrono>
#include <fstream>

#include "framework/config/GameConfig.h"
#include "framework/save/SaveManager.h"
#include "home/MainPanel.h"
#include "home/room/StepMgr.h"
#include "playtest/Harness.h"

namespace hearthside {
namespace {

constexpr int kSwitches = 100;
/// The figure that a switch must stay under, in milliseconds.
constexpr double kMostMilliseconds = 150;
/// What memory may grow by once every room has been shown furnished, in kilobytes.
constexpr long kMostGrowth = 8 * 1024;

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return 0;
}

Result<> Measure(Options options) {
    Harness harness(std::move(options));
    Wallet().gameLevel = 30;
    Single().storySection = 5;
    GameProgress& progress = Progress();
    harness.LoadScene("Main");
    harness.WaitUntil([&] { return MainPanel::Live() && MainPanel::Live()->stepMgr; });
    harness.Wait(1);

    // Every chapter room has a record, so each can be shown.
    std::vector<std::pair<int, int>> rooms;
    for (int chapter = 0; chapter + 1 < std::ssize(Chapters()); ++chapter) {
        for (int room = 0; room < Chapters()[chapter].roomLength; ++room)
            rooms.emplace_back(chapter, room);
    }
    progress.currentLevel = static_cast<int>(Chapters().size()) - 1;
    progress.currentRoom = 0;
    progress.levelDatas.resize(Chapters().size() - 1, {.isUnlock = true});
    for (int chapter = 0; chapter + 1 < std::ssize(Chapters()); ++chapter)
        progress.levelDatas[chapter].roomDatas.resize(Chapters()[chapter].roomLength, {.isUnlock = true});

    std::vector<double> times;
    long settled = 0;
    for (int i = 0; i < kSwitches; ++i) {
        const auto [chapter, room] = rooms[static_cast<std::size_t>(i) % rooms.size()];
        progress.selectLevel = chapter;
        progress.selectRoom = room;
        const Ref<StepMgr> before = MainPanel::Live()->stepMgr;
        MainPanel::Live()->JumpToScene();
        // The overlay fades in; then the old room goes and the new one is bound.
        harness.Wait(0.3);
        const auto start = std::chrono::steady_clock::now();
        harness.WaitUntil([&] { return MainPanel::Live()->stepMgr && MainPanel::Live()->stepMgr != before; });
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        harness.Wait(0.6);
        // Once each room is bare; afterwards furnished, so that its styles' pictures load too.
        if (i < std::ssize(rooms)) {
            RoomData& record = progress.levelDatas[chapter].roomDatas[room];
            for (const auto& [name, step] : std::vector(record.steps.begin(), record.steps.end()))
                record.steps.Set(name, {.isUnlock = true, .selectIndex = i % 3, .stepName = name});
        }
        if (i == 2 * std::ssize(rooms) - 1)
            settled = ResidentKilobytes();
    }
    const long last = ResidentKilobytes();
    std::ranges::sort(times);
    const double median = times[times.size() / 2];
    const double worst = times.back();
    fmt::print("{} switches over {} rooms: median {:.1f} ms, worst {:.1f} ms (at most {:.0f})\n", kSwitches,
               rooms.size(), median, worst, kMostMilliseconds);
    fmt::print(
        "resident memory: {} kB once every room was shown furnished, {} kB after {} switches "
        "(growth at most {} kB)\n",
        settled, last, kSwitches, kMostGrowth);
    if (harness.Problems().size() > 0)
        return Failure{fmt::format("the game reported problems: {}", harness.Problems().front())};
    if (worst >= kMostMilliseconds)
        return Failure{"a room switch takes longer than it may"};
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer holds freed memory back for a while, so memory only grows.
    constexpr bool kIsMemoryJudged = false;
#else
    constexpr bool kIsMemoryJudged = true;
#endif
    if (kIsMemoryJudged && last - settled > kMostGrowth)
        return Failure{"memory grows with room switches"};
    return {};
}

}  // namespace
}  // namespace hearthside

int main(int argc, char** argv) {
    using namespace hearthside;
    return RunProgram(Options::Program::Playtest, {argv, argv + argc}, Measure);
}
