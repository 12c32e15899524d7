#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/Tween.h"

namespace hearthside {

enum class FramePhase { Start, End };

/// One piece of timed work: a call or a tween.
struct Task {
    Ref<Object> owner;
    bool isOver = false;
    /// Returns whether it wants to be called again.
    std::function<bool()> call;
    std::optional<Tween> tween;
    double start = 0;
    double period = 0;
    std::uint64_t order = 0;

    bool IsLive() const { return !isOver && owner; }
};

/// A clock and the work that waits on it. Within a frame the clock stops at each due time in turn,
/// so calls run in order of due time, then of scheduling, and what they start loses no leftover time.
class Timeline {
public:
    /// In seconds since the application started.
    double Now() const { return m_now; }

    /// A `period` of 0 calls once.
    TaskHandle Schedule(Ref<Object> owner, double delay, double period, std::function<bool()> call);
    TaskHandle Start(Ref<Object> owner, Tween tween);
    TaskHandle Watch(Ref<Object> owner, FramePhase phase, std::function<bool()> call);

    void Advance(double seconds);
    void RunPhase(FramePhase phase);

    void StopTweensOf(const Object& target);
    int LiveTweens() const;

private:
    struct Appointment {
        std::int64_t due;
        std::shared_ptr<Task> task;
    };

    static bool IsLater(const Appointment& a, const Appointment& b);
    std::shared_ptr<Task> NewTask(Ref<Object> owner);
    void Appoint(std::shared_ptr<Task> task, double time);
    void Fire(std::shared_ptr<Task> task);

    double m_now = 0;
    std::uint64_t m_nextOrder = 0;
    /// A heap, the earliest first.
    std::vector<Appointment> m_appointments;
    std::vector<std::shared_ptr<Task>> m_tweens;
    std::array<std::vector<std::shared_ptr<Task>>, 2> m_watchers;
};

}  // namespace hearthside
