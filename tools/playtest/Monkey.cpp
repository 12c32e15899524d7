/*
 * Plays by chance: for each input, `Look` waits until something can be touched and notes the
 * targets, `Act` uses one of them or does something wilder, and `Pause` lets a random number of
 * frames go by. The choices come from `m_random`, so their order is part of what makes a run
 * repeatable.
 */
#include "playtest/Monkey.h"

namespace hearthside {
namespace {

constexpr double kPatienceSeconds = 60;
constexpr double kSecondsBetweenLooks = 0.25;
/// As a share of the window's width: about a cell of the board.
constexpr float kSwipeLength = 0.06F;

const std::array<Vec2, 4> kDirections{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
const std::array<std::string_view, 7> kTypings{"7", "12", "-1", "99999999999", "a é家", "\b\b\b", "\n"};

}  // namespace

Monkey::Monkey(Harness& harness)
    : m_harness(harness), m_random(Random(harness.GetOptions().seed).Next() + App().FrameCount()) {}

void Monkey::Play(int inputs) {
    for (int i = 0; i < inputs; ++i) {
        Look();
        Act();
        Pause();
    }
}

void Monkey::Look() {
    // At 0.25 s a look, this gives up after 240 of them.
    for (double waited = 0; waited < kPatienceSeconds; waited += kSecondsBetweenLooks) {
        std::ranges::copy(sight::OpenTemplates(), std::inserter(m_visited, m_visited.end()));
        m_buttons = sight::Buttons();
        m_draggables = sight::Draggables();
        if (!m_buttons.empty() || !m_draggables.empty()) {
            m_longestStill = std::max(m_longestStill, waited);
            return;
        }
        m_harness.Wait(kSecondsBetweenLooks);
    }
    throw HarnessError("nothing has been reachable for {} s, in the scene \"{}\" with {} open",
                       kPatienceSeconds, m_harness.SceneName(), fmt::join(sight::OpenTemplates(), ", "));
}

void Monkey::Act() {
    // Each chance applies to what the ones before it left over: 3% Back, then about 1.9% typing,
    // 4.8% taps and 2.7% drags anywhere. The other 87.6% go to a target that `Look` found.
    if (Chance(3)) {
        m_harness.Back();
    } else if (Chance(2)) {
        m_harness.Type(m_random.Pick(kTypings));
    } else if (Chance(5)) {
        m_harness.Tap(AnyPoint());
    } else if (Chance(3)) {
        // Drawn in a statement of its own, since C++ leaves the order of a call's arguments open
        // and the same seed must give the same drag.
        const Vec2 from = AnyPoint();
        m_harness.Drag(from, AnyPoint());
    } else if (const int pick = m_random.Below(static_cast<int>(m_buttons.size() + m_draggables.size()));
               pick < std::ssize(m_buttons)) {
        // A second tap on the same spot finds what opens or pays twice.
        for (int taps = Chance(10) ? 2 : 1; taps > 0; --taps)
            m_harness.Tap(m_buttons[pick].point);
    } else if (const Vec2 from = m_random.Pick(m_draggables).point; Chance(25)) {
        m_harness.Tap(from);
    } else {
        const float length = kSwipeLength * static_cast<float>(App().GetStage().WindowSize().x);
        m_harness.Drag(from, from + m_random.Pick(kDirections) * length);
    }
}

void Monkey::Pause() {
    // The limit is 6 frames in 60% of cases, 40 in 32% and 180, or 3 s, in 8%.
    const int longestFrames = Chance(60) ? 6 : Chance(80) ? 40 : 180;
    m_harness.RunFrames(m_random.Int(0, longestFrames));
}

Vec2 Monkey::AnyPoint() {
    const glm::ivec2 size = App().GetStage().WindowSize();
    return glm::ivec2{m_random.Below(size.x), m_random.Below(size.y)};
}

}  // namespace hearthside
