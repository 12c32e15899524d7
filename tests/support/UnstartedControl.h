#pragma once

#include "match3/GameControl.h"

namespace hearthside {

/// A level's controller that is never started, so that its rules run alone on a board that a test draws:
/// its eight rule objects are made, and it is the running controller.
struct UnstartedControl : GameControl {
    using GameControl::MakeRules;

    /// Adds one to a hidden node, which is never shown and so never starts it.
    static Ref<GameControl> AddTo(Node& hidden) {
        hidden.SetActive(false);
        hidden.Add<UnstartedControl>().MakeRules();
        return hidden.Get<GameControl>();
    }
};

}  // namespace hearthside
