/*
 * Applies the lives rules to a save at one instant, changing its `energy` and `SingleData` through
 * references. `lastTime` marks the start of the wait for the next life; `unlimitTime` plus
 * `unlimitNum` marks the end of unlimited play. `Recount` credits a whole absence at once, whereas
 * `Tick` gives back at most one life a call and drops any longer wait, so `Recount` has to come
 * first.
 */
#include "framework/save/Lives.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/save/SaveRepair.h"

namespace hearthside {
namespace {

constexpr int kSecondsPerHour = 3600;

std::string Countdown(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Exactly 3600 seconds still shows as 60:00, while 3661 shows as 01:01:01.
    if (seconds > kSecondsPerHour)
        return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, seconds / 60 % 60, seconds % 60);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

std::string Lives::TimeText() const {
    if (IsUnlimited())
        return Countdown(UnlimitedSecondsLeft());
    return IsAtMax() ? "Full" : Countdown(kSecondsPerLife - SecondsWaited());
}

void Lives::UseOne() {
    if (IsUnlimited())
        return;
    // At the maximum no wait is running, so spending a life starts one; below it the running wait
    // goes on.
    if (IsAtMax())
        m_single.lastTime = m_now;
    m_energy = std::max(m_energy - 1, 0);
}

void Lives::AddUnlimited(int seconds) {
    // The flag outlives the period, so a period that has run out starts afresh from now instead of
    // growing from its old start.
    if (!IsUnlimited() || UnlimitedSecondsLeft() <= 0) {
        m_single.unlimitOpen = true;
        m_single.unlimitTime = m_now;
        m_single.unlimitNum = 0;
    }
    m_single.unlimitNum = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{m_single.unlimitNum} + seconds, 0, kMaxSavedNumber));
}

void Lives::EndUnlimited() {
    m_single.unlimitOpen = false;
    m_single.unlimitNum = 0;
}

void Lives::Recount() {
    if (IsUnlimited() && UnlimitedSecondsLeft() <= 0)
        EndUnlimited();
    FollowClockSetBack();
    const std::int64_t periods = SecondsWaited() / kSecondsPerLife;
    m_energy = static_cast<int>(std::min<std::int64_t>(m_energy + periods, m_max));
    // With 1 life of 5 and 3000 seconds waited, 2 lives come back and `lastTime` moves on by 2400,
    // so the other 600 still count.
    if (!IsAtMax())
        m_single.lastTime += periods * kSecondsPerLife;
}

bool Lives::Tick() {
    if (IsUnlimited()) {
        if (UnlimitedSecondsLeft() <= 0)
            EndUnlimited();
        return false;
    }
    FollowClockSetBack();
    if (IsAtMax() || SecondsWaited() <= kSecondsPerLife)
        return false;
    ++m_energy;
    m_single.lastTime = m_now;
    return true;
}

/// A period that seems to begin in the future starts over, so that no life is taken or held back for long.
void Lives::FollowClockSetBack() {
    m_single.lastTime = std::min(m_single.lastTime, m_now);
}

}  // namespace hearthside
