/*
 * Sets the time at which each frame is due and waits for it, with longer gaps while the screen is
 * still and an early end when an event arrives.
 */
#include "engine/time/FramePacer.h"

#include <algorithm>
#include <thread>

namespace hearthside {

FramePacer::Clock::time_point FramePacer::Next(bool hasShown, Clock::time_point now) {
    m_stillFrames = hasShown ? 0 : m_stillFrames + 1;
    // Counts from the last due time and not from now, so small delays don't add up.
    m_next += IsEasing() ? kEasedPeriods * kPeriod : kPeriod;
    if (now > m_next) {
        ++m_lateFrames;
        // A late frame restarts the schedule, so no burst of frames follows to catch up.
        m_next = now;
    }
    return m_next;
}

std::chrono::milliseconds FramePacer::Patience(Clock::time_point now) const {
    // Rounded up so the wait doesn't end early: 3.2 ms becomes 4, and a time already past gives 0.
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(m_next - now), std::chrono::milliseconds(0));
}

void FramePacer::WaitForNext(bool hasShown,
                             const std::function<bool(std::chrono::milliseconds)>& waitForEvents) {
    const Clock::time_point next = Next(hasShown, Clock::now());
    if (!IsEasing()) {
        std::this_thread::sleep_until(next);
        return;
    }
    // Frames come seldom on a still screen, so the player's touch is met as it comes.
    if (waitForEvents(Patience(Clock::now())))
        Wake(Clock::now());
}

void FramePacer::Wake(Clock::time_point now) {
    m_stillFrames = 0;
    m_next = now;
}

}  // namespace hearthside
