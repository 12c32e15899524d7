#include "app/Desktop.h"

#include <random>

#include "app/Refusal.h"
#include "engine/time/FramePacer.h"

namespace hearthside {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// After a stall the game goes on from where it was, rather than jumping ahead.
constexpr Clock::duration kLongestFrame = 250ms;
/// A signal that reaches another thread wakes nobody, so even a sleeping game looks up this often.
constexpr std::chrono::milliseconds kLongestSleep = 500ms;

/// Empty when the environment names no home.
std::filesystem::path DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "hearthside";
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) / ".local/share/hearthside" : "";
}

}  // namespace

Result<> Desktop::Play(Options options) {
    if (options.dataFolder.empty())
        options.dataFolder = DefaultDataFolder();
    options.seed = std::random_device()();

    Desktop desktop(options);
    const auto refuse = [&](const Refusal& refusal) -> Result<> {
        return refusal.Show(desktop.m_device, Game::ContentFolder(), options.dataFolder);
    };
    if (options.dataFolder.empty())
        return refuse({.reason = "there is no home folder: name a data folder with --data"});
    if (const auto refused = FolderLock::CheckWritable(options.dataFolder)) {
        return refuse({.key = "start_cannot_write",
                       .words = {options.dataFolder.string(), refused->cause},
                       .reason = refused->reason});
    }
    // The window stays hidden until the game shows it, and a start without one leaves nothing behind.
    const Result<SDL_Window*> opened = desktop.m_graphics.OpenWindow("Hearthside", options.size);
    if (!opened) {
        const bool hasNoDisplay = opened.Reason().starts_with("no display");
        return refuse({.key = hasNoDisplay ? "start_no_display" : "", .reason = opened.Reason()});
    }
    const auto game = Game::Start(desktop.GetHost(), options);
    if (!game)
        return Failure{game.Reason()};
    if (!desktop.m_speakers.HasDevice())
        Log("There is no audio device, so the game is silent");

    Window window(**opened, App());
    desktop.Loop(**game, window);
    return {};
}

void Desktop::Loop(Game& game, Window& window) {
    DrawList frame;
    DrawList shown;
    bool isFirstFrame = true;
    Clock::time_point lastFrame = Clock::now();
    FramePacer pacer(lastFrame);
    while (!App().WantsToQuit()) {
        if (window.DeliverEvents())
            pacer.Wake(Clock::now());
        SleepWhileMinimised(window);

        const Clock::time_point now = Clock::now();
        const Clock::duration elapsed = std::min(now - std::exchange(lastFrame, now), kLongestFrame);
        game.RunFrame(std::chrono::duration<double>(elapsed).count());
        App().Draw(frame);
        bool hasShown = false;
        if (const bool isDamaged = window.TakeDamage();
            isDamaged || frame != shown || m_graphics.CanSharpen()) {
            m_graphics.Present(frame, isDamaged);
            std::swap(frame, shown);
            // A change where nothing shows, such as behind a panel, leaves the window as it was.
            hasShown = m_graphics.DrawnPixels() > 0;
            if (std::exchange(isFirstFrame, false))
                Log("The first frame is shown, {} ms after the start",
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_start).count());
        }

        pacer.WaitForNext(hasShown,
                          [&](std::chrono::milliseconds patience) { return window.DeliverEvents(patience); });
    }
}

void Desktop::SleepWhileMinimised(Window& window) {
    if (!window.IsMinimised())
        return;
    m_speakers.PauseMusic(true);
    while (window.IsMinimised() && !App().WantsToQuit())
        window.DeliverEvents(kLongestSleep);
    m_speakers.PauseMusic(false);
}

}  // namespace hearthside
