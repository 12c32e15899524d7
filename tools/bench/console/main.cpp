// The developer's log console over a level, holding 10,000 lines: the frames while a line arrives in every
// frame, and while the list is dragged through. In a window, as fast as frames go:
//
//     SDL_VIDEODRIVER=offscreen build/release/bin/console_bench --dev

#include "bench/FrameBench.h"
#include "editor/InfoText.h"
#include "engine/widgets/ScrollView.h"
#include "framework/core/DebugMgr.h"

namespace hearthside {
namespace {

constexpr int kLines = 10000;
constexpr int kFrames = 600;

Result<> Measure(Options options) {
    if (!options.isDev)
        return Failure{"the console shows only in a developer's run: give --dev"};
    Harness harness(std::move(options));
    FrameBench bench(harness);
    harness.LoadScene("game");
    harness.Wait(3);
    Prefs().Set("DEBUG_INFO", 0);
    bench.RunFrames(kFrames);
    bench.Print("A level with the console open and empty");

    for (int i = 1; i <= kLines; ++i)
        DebugMgr::Log(fmt::format("line {} of the console's benchmark", i));
    bench.RunFrames(1);
    bench.Print("The first frame with 10,000 lines");
    int added = kLines;
    for (int i = 0; i < kFrames; ++i) {
        DebugMgr::LogWarning(fmt::format("line {} of the console's benchmark", ++added));
        bench.RunFrames(1);
    }
    bench.Print("10,000 lines and more, one new line a frame");

    const Ref<InfoText> console = InfoText::Instance();
    if (!console)
        return Failure{"the level has no console"};
    ScrollView& list = *console->GetNode().Get<ScrollView>("panel/list");
    for (int i = 0; i < kFrames; ++i) {
        list.SetPosition(1 - static_cast<float>(i) / kFrames);
        bench.RunFrames(1);
    }
    bench.Print("10,000 lines, scrolled from the end to the start");
    if (!harness.Problems().empty())
        return Failure{fmt::format("the game reported problems: {}", harness.Problems().front())};
    return {};
}

}  // namespace
}  // namespace hearthside

int main(int argc, char** argv) {
    using namespace hearthside;
    return RunProgram(Options::Program::Playtest, {argv, argv + argc}, Measure);
}
