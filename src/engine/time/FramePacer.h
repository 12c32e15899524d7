#pragma once

#include <chrono>
#include <functional>

namespace hearthside {

/// When a window's next frame is due. Frames come 60 a second; once the window has been left as it was
/// for half a second they come half as often, until a frame changes it or the player acts. A still
/// screen costs half as much, and an animation that starts on one shows its first step one frame later
/// at most.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kPeriod = Clock::duration(std::chrono::seconds(1)) / 60;
    static constexpr int kStillFramesBeforeEasing = 30;
    /// How many periods a frame lasts while they come less often.
    static constexpr int kEasedPeriods = 2;

    explicit FramePacer(Clock::time_point start) : m_next(start) {}

    /// After a frame that changed the window or not: when the next is due. A frame that ends after its
    /// time is counted late, and the next is due at once rather than the lost time made up.
    Clock::time_point Next(bool hasShown, Clock::time_point now);
    /// How long to wait for the window's events before the next frame is due: rounded up, so that the
    /// wait never ends early, and none once it is due.
    std::chrono::milliseconds Patience(Clock::time_point now) const;
    /// After a frame that changed the window or not, returns when the next is due: it sleeps until
    /// then, or while frames come less often waits for the window's events with
    /// `waitForEvents(patience)`, which says whether any came. One that comes wakes it.
    void WaitForNext(bool hasShown, const std::function<bool(std::chrono::milliseconds)>& waitForEvents);
    /// The player acted: the next frame is due now, and they come at the full rate again.
    void Wake(Clock::time_point now);

    /// Whether frames come less often now, the window having been still.
    bool IsEasing() const { return m_stillFrames >= kStillFramesBeforeEasing; }
    int LateFrames() const { return m_lateFrames; }

private:
    Clock::time_point m_next;
    int m_stillFrames = 0;
    int m_lateFrames = 0;
};

}  // namespace hearthside
