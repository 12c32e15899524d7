#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace hearthside {

class Routine;
class Timeline;
class Tween;
struct Task;

using Callback = std::function<void()>;

/// Stands for a delayed call, a repeating call or a running tween. Dropping it changes nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : m_task(std::move(task)) {}

    /// A tween stops where it is, and its remaining calls are not made.
    void Cancel();
    bool IsPending() const;

private:
    std::weak_ptr<Task> m_task;
};

/// Anything that a `Ref` can point to and that can own timed work: nodes, components, singletons.
/// What an object starts ends with it and goes on while it is merely hidden, so a callback may
/// capture the `this` that started it. Times are seconds of game time.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *m_isAlive = false; }

    TaskHandle After(double seconds, Callback call);
    TaskHandle Every(double firstAfter, double period, Callback call);
    /// Ends every `After` and `Every` of this object.
    void CancelCalls() { ++m_callGeneration; }

    TaskHandle Play(Tween tween);
    /// Runs the routine up to its first wait.
    void Run(Routine routine);
    /// Calls `call` once a frame, from the next frame on.
    TaskHandle EveryFrame(Callback call);

    /// Wraps a callback for somebody who may answer after this object is gone; it then does nothing.
    template <class Function>
    auto WhileAlive(Function function) {
        return [self = Ref<Object>(this), function = std::move(function)](auto&&... arguments) mutable {
            if (self)
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// From now on this object's work ignores the time scale and goes on while the game is held.
    void UseRealTime() { m_usesRealTime = true; }
    Timeline& Time() const;

    const std::shared_ptr<bool>& Lifeline() const { return m_isAlive; }

private:
    void Resume(const std::shared_ptr<Routine>& routine);

    std::shared_ptr<bool> m_isAlive = std::make_shared<bool>(true);
    unsigned m_callGeneration = 0;
    bool m_usesRealTime = false;
};

}  // namespace hearthside
