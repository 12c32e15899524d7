/*
 * Puts an object's delayed, repeating and per-frame work on the timeline that its clock setting
 * selects, with the object as owner. A routine runs as a chain: `Resume` advances it to its next
 * wait and leaves a check on the timeline, which calls `Resume` again once the wait is over.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/Application.h"
#include "engine/time/Routine.h"

namespace hearthside {

void ThrowDeadReference(std::source_location where) {
    const std::string_view function = where.function_name();
    // The location is taken inside `Ref::operator->`, whose name may end in `T =
    // hearthside::Node]`; cutting after the last colon and before the bracket leaves `Node`.
    const std::string_view type = function.substr(function.rfind(':') + 1);
    throw std::logic_error(fmt::format("use of a dead reference to a {}", type.substr(0, type.find(']'))));
}

void TaskHandle::Cancel() {
    if (const auto task = m_task.lock())
        task->isOver = true;
}

bool TaskHandle::IsPending() const {
    const auto task = m_task.lock();
    return task && task->IsLive();
}

TaskHandle Object::After(double seconds, Callback call) {
    return Every(seconds, 0, std::move(call));
}

TaskHandle Object::Every(double firstAfter, double period, Callback call) {
    return Time().Schedule(this, firstAfter, period,
                           [this, generation = m_callGeneration, call = std::move(call)] {
                               // `CancelCalls` just raises the counter, so a call made under
                               // generation 2 finds 3 here and stops without running.
                               if (generation != m_callGeneration)
                                   return false;
                               call();
                               return true;
                           });
}

TaskHandle Object::Play(Tween tween) {
    return Time().Start(this, std::move(tween));
}

TaskHandle Object::EveryFrame(Callback call) {
    return Time().Watch(this, FramePhase::Start, [call = std::move(call)] {
        call();
        return true;
    });
}

void Object::Run(Routine routine) {
    Resume(std::make_shared<Routine>(std::move(routine)));
}

void Object::Resume(const std::shared_ptr<Routine>& routine) {
    const RoutineWait* wait = routine->Resume();
    if (!wait)
        return;
    // The closure keeps the routine alive between waits. It returns false after resuming, because
    // that `Resume` has already set up the next wait, if there is one.
    const auto resumeWhenReady = [this, routine, isReady = wait->isReady] {
        if (isReady && !isReady())
            return true;
        Resume(routine);
        return false;
    };
    if (wait->seconds)
        Time().Schedule(this, *wait->seconds, 0, resumeWhenReady);
    else
        Time().Watch(this, wait->phase, resumeWhenReady);
}

Timeline& Object::Time() const {
    return m_usesRealTime ? App().RealTime() : App().GameTime();
}

}  // namespace hearthside
