#pragma once

#include <coroutine>
#include <optional>
#include <utility>

#include "engine/time/Timeline.h"

namespace hearthside {

/// What a routine waits for; made by the functions below.
struct RoutineWait {
    std::optional<double> seconds;
    FramePhase phase = FramePhase::Start;
    std::function<bool()> isReady;
};

inline RoutineWait Seconds(double seconds) {
    return {.seconds = seconds};
}
inline RoutineWait NextFrame() {
    return {};
}
inline RoutineWait EndOfFrame() {
    return {.phase = FramePhase::End};
}
/// Asks once a frame, from the next frame on.
inline RoutineWait Until(std::function<bool()> isReady) {
    return {.isReady = std::move(isReady)};
}

/// A member function that waits, as in `co_await Seconds(0.5)`. Start it with `Object::Run`; it is
/// never resumed once its owner is gone. Take its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const RoutineWait& awaited) {
            wait = awaited;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    ~Routine() {
        if (m_handle)
            m_handle.destroy();
    }

    /// Runs up to the next wait and returns it; null at the routine's end.
    const RoutineWait* Resume() {
        m_handle.resume();
        return m_handle.done() ? nullptr : &m_handle.promise().wait;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    std::coroutine_handle<promise_type> m_handle;
};

}  // namespace hearthside
