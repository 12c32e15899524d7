#pragma once

#include <set>

#include "playtest/Harness.h"

namespace hearthside {

/// A player without a plan: random taps, drags and keys on whatever is reachable, often in
/// mid-animation. It throws a `HarnessError` when the game leaves it nothing to touch for a minute.
class Monkey {
public:
    /// Its choices follow from the harness's seed and the frames run so far.
    explicit Monkey(Harness& harness);

    void Play(int inputs);
    /// The resource paths of the templates that it has seen.
    const std::set<std::string>& Visited() const { return m_visited; }
    /// The longest that nothing was reachable before an input, in seconds of game time.
    double LongestStill() const { return m_longestStill; }

private:
    /// Waits until something is reachable.
    void Look();
    void Act();
    void Pause();
    Vec2 AnyPoint();
    bool Chance(int percent) { return m_random.Below(100) < percent; }

    Harness& m_harness;
    Random m_random;
    std::vector<sight::Target> m_buttons;
    std::vector<sight::Target> m_draggables;
    std::set<std::string> m_visited;
    double m_longestStill = 0;
};

}  // namespace hearthside
