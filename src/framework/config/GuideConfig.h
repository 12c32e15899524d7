#pragma once

#include "engine/records/Record.h"
#include "framework/level/Cell.h"

namespace hearthside {

/// One step of an in-level tutorial. Cells, points and sizes are all written {"x": 1, "y": 2}.
struct GuideStep {
    int step = 0;
    std::string guideText;
    /// The cells that the mask leaves uncovered.
    std::vector<Cell> showPoints;
    /// The two cells that the hand swaps, or the one that it taps.
    std::vector<Cell> swapPoints;
    /// Whether the player taps to go on.
    bool isShowTap = false;
    /// Where the highlighted rectangle or the text box lies, and the rectangle's size.
    Vec2 maskPos{};
    Vec2 maskRect{};

    static Record Describe();
};

/// A level's tutorial: "m3game/guide/level" followed by its number.
struct GuideConfig {
    int level = 0;
    std::vector<GuideStep> stepList;

    static Record Describe();
};

}  // namespace hearthside
