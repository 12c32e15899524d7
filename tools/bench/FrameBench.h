#pragma once

#include <optional>

#include "engine/time/FramePacer.h"
#include "playtest/Harness.h"

namespace hearthside {

/// Times the frames of a harness's game in a window, as fast as they go. SDL_VIDEODRIVER=offscreen
/// does without a display.
class FrameBench {
public:
    explicit FrameBench(Harness& harness);

    /// In milliseconds, one for each frame: updating and listing it, drawing it, and both.
    struct Figures {
        std::vector<double> work;
        std::vector<double> drawing;
        std::vector<double> whole;
    };

    void RunFrames(int count);

    /// How a stretch of frames run at the game's own pace went.
    struct Pacing {
        /// Of one core, by all the threads of the process over the wall time.
        double cpuShare = 0;
        /// Of the wall clock.
        double seconds = 0;
        int frames = 0;
        /// Those that differed from the one before, and were presented.
        int drawn = 0;
        /// Those that ended after their time was up.
        int late = 0;
        /// The share of the window that a frame drawn draws again, on average.
        double drawnShare = 0;
        /// Those drawn again all over.
        int whole = 0;
        /// The median time, in microseconds, that a frame takes to lay the scene out and list what it
        /// draws: on a still screen, most of what it costs.
        double listing = 0;
    };
    /// Runs frames at the pace of the game's window, for as long as `periods` sixtieths of a second: a
    /// frame that looks as the last is not drawn, and the rest of its time is slept.
    Pacing Pace(int periods, const std::function<bool()>& isOver = {});
    /// Writes what the window shows now, read back from the driver, to a PNG file.
    Result<> SaveWindow(const std::filesystem::path& file);
    /// The frames since the figures were last printed.
    Figures Take() const;
    /// Prints the figures of the frames since it last did.
    void Print(std::string_view title);

private:
    Harness& m_harness;
    SDL_Window* m_window = nullptr;
    DrawList m_frame;
    /// Kept from one paced stretch to the next, and dropped when frames run unpaced.
    std::optional<FramePacer> m_pacer;
    /// What the window shows.
    DrawList m_shown;
    /// In milliseconds: updating and listing a frame, and drawing it.
    std::vector<double> m_work;
    std::vector<double> m_drawing;
};

}  // namespace hearthside
