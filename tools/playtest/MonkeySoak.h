#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "playtest/Harness.h"
#include "playtest/Monkey.h"

namespace hearthside {

/// The whole game under a monkey, from many starts. Each run is a new install with a start of its own:
/// a new player or one at a level from 2 to 2000, a rich or a poor wallet, a date inside or outside the
/// holiday and the season pass, a window from 4:3 to 21:9, and outside services that fail or answer
/// late. The monkey plays it, the device's clock jumps forward and back, and the game is closed and
/// started again. After every input it checks what a player would notice: no count below zero, a
/// purchase paid on the store's sheet granted exactly once and still there after a restart, the game
/// never out of reach for longer than its longest animation, and no problem reported. The runs follow
/// from the seed.
class MonkeySoak {
public:
    /// Nothing may be out of reach for longer than this, besides the time that a late service takes.
    static constexpr double kLongestAnimation = 8;

    explicit MonkeySoak(std::uint64_t seed) : m_random(seed) {}

    /// One run of that many inputs on a new install.
    void PlayRun(int inputs);

    int Runs() const { return m_runs; }
    int Inputs() const { return m_inputs; }
    int Restarts() const { return m_restarts; }
    int ClockMoves() const { return m_clockMoves; }
    int Purchases() const { return m_purchases; }
    /// The longest that the game left nothing to touch, besides a late service's time.
    double LongestStill() const { return m_longestStill; }
    /// What went wrong, each kind once, with the run, the input and the start it was first seen in.
    const std::vector<std::string>& Faults() const { return m_faults; }
    /// Those seen again count too.
    int FaultCount() const { return m_faultCount; }

private:
    /// What the player owns that can be bought or won, by reward code and a few names.
    using Holdings = std::map<std::string, int>;

    Options RunOptions(std::uint64_t seed);
    /// The services that fail and those that answer late.
    void ChooseServices(Options& options);
    void ChooseShape(Options& options);
    /// Sets the save and the day before the first frame, and shows the first screen.
    void Begin();
    void SetTrustedDay();
    void Step(Monkey& monkey);
    void MoveClock();
    void Restart();
    void CheckCounts();
    /// Whether something was paid for.
    bool CheckPurchases(const Holdings& before);
    void CheckProblems();
    static Holdings Owned();
    void Fault(std::string what);

    Random m_random;
    std::optional<Harness> m_harness;
    std::string m_start;
    double m_longestDelay = 0;
    int m_runs = 0;
    int m_input = 0;
    int m_inputs = 0;
    int m_restarts = 0;
    int m_clockMoves = 0;
    int m_purchases = 0;
    double m_longestStill = 0;
    std::vector<std::string> m_faults;
    std::set<std::string> m_faultsSeen;
    int m_faultCount = 0;
};

}  // namespace hearthside
