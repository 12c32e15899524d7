#pragma once

#include <string>

#include "framework/save/SaveData.h"

namespace hearthside {

/// The rules of the lives, applied to a save at one instant. It is a passing view: `SaveManager::LivesNow`
/// makes one for each use. Nothing here asks for a save.
///
/// Lives come back by stored times, not by a running clock, so they also do while the game is closed.
class Lives {
public:
    static constexpr int kSecondsPerLife = 1200;
    static constexpr int kMax = 5;
    static constexpr int kMaxWithGoldPass = 8;

    Lives(SaveData& save, int max, DateTime now)
        : m_energy(save.walletData.energy), m_single(save.singleData), m_max(max), m_now(now.Seconds()) {}

    int Count() const { return m_energy; }
    /// Stays true after the period has run out, until the next `Recount` or `Tick`.
    bool IsUnlimited() const { return m_single.unlimitOpen; }
    bool IsFull() const { return IsUnlimited() || IsAtMax(); }
    bool IsEmpty() const { return !IsUnlimited() && m_energy <= 0; }
    /// What the display shows: the unlimited time left, "Full", or the time until the next life.
    std::string TimeText() const;

    void UseOne();
    /// Lengthens the running period of unlimited lives, or starts one.
    void AddUnlimited(int seconds);
    void EndUnlimited();

    /// When the display starts: credits every life that came due in the meantime.
    void Recount();
    /// Once a second while the display is shown. Tells whether a life came back.
    bool Tick();

private:
    bool IsAtMax() const { return m_energy >= m_max; }
    std::int64_t UnlimitedSecondsLeft() const { return m_single.unlimitTime + m_single.unlimitNum - m_now; }
    std::int64_t SecondsWaited() const { return m_now - m_single.lastTime; }
    void FollowClockSetBack();

    int& m_energy;
    SingleData& m_single;
    int m_max;
    std::int64_t m_now;
};

}  // namespace hearthside
