#pragma once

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
    /// The frames since the figures were last printed.
    Figures Take() const;
    /// Prints the figures of the frames since it last did.
    void Print(std::string_view title);

private:
    Harness& m_harness;
    SDL_Renderer* m_context = nullptr;
    DrawList m_frame;
    /// In milliseconds: updating and listing a frame, and drawing it.
    std::vector<double> m_work;
    std::vector<double> m_drawing;
};

}  // namespace hearthside
