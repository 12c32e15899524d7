/*
 * Turns scheduled calls and tweens into one heap of appointments and works through those that fall
 * due in each `Advance`. A task sits in the heap with at most one appointment at a time, and
 * `Fire` makes the next one after running it. Tweens are also kept in `m_tweens`, where they are
 * shown once a frame after the heap has been worked through. Watchers have no due time and run
 * from `RunPhase`. Stopping a task only marks it, and it is dropped when its turn comes or its
 * list is next swept.
 */
#include "engine/time/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace hearthside {
namespace {

/// Times are compared in whole microseconds, so that 0.1 + 0.2 and 0.3 are the same instant.
std::int64_t Microseconds(double seconds) {
    return std::llround(seconds * 1e6);
}

// The answer starts as false, so a call that doesn't get as far as giving one isn't repeated.
bool CallAndAskForMore(Task& task) {
    bool wantsMore = false;
    Guard([&] { wantsMore = task.call(); });
    return wantsMore;
}

bool IsSpent(const std::shared_ptr<Task>& task) {
    return !task->IsLive();
}

}  // namespace

// The standard heap keeps the greatest element in front, so comparing by "later" puts the earliest
// there; equal times fall back to the order of creation.
bool Timeline::IsLater(const Appointment& a, const Appointment& b) {
    return a.due != b.due ? a.due > b.due : a.task->order > b.task->order;
}

std::shared_ptr<Task> Timeline::NewTask(Ref<Object> owner) {
    return std::make_shared<Task>(Task{.owner = std::move(owner), .start = m_now, .order = m_nextOrder++});
}

void Timeline::Appoint(std::shared_ptr<Task> task, double time) {
    m_appointments.push_back({Microseconds(time), std::move(task)});
    std::ranges::push_heap(m_appointments, IsLater);
}

TaskHandle Timeline::Schedule(Ref<Object> owner, double delay, double period, std::function<bool()> call) {
    const auto task = NewTask(std::move(owner));
    task->call = std::move(call);
    task->start += std::max(delay, 0.0);
    task->period = period;
    Appoint(task, task->start);
    return TaskHandle(task);
}

TaskHandle Timeline::Start(Ref<Object> owner, Tween tween) {
    const auto task = NewTask(std::move(owner));
    task->tween = std::move(tween);
    m_tweens.push_back(task);
    Appoint(task, m_now + task->tween->NextStop());
    return TaskHandle(task);
}

TaskHandle Timeline::Watch(Ref<Object> owner, FramePhase phase, std::function<bool()> call) {
    const auto task = NewTask(std::move(owner));
    task->call = std::move(call);
    m_watchers[static_cast<std::size_t>(phase)].push_back(task);
    return TaskHandle(task);
}

// The clock is set to the task's own due time before it runs, so whatever the call schedules
// counts from that instant and not from the end of the frame.
void Timeline::Fire(std::shared_ptr<Task> task) {
    if (task->tween) {
        m_now = task->start + task->tween->NextStop();
        switch (task->tween->PassStop()) {
        case Tween::Stop::End: task->isOver = true; return;
        // The next play starts where this one ended, so frame lengths add no drift.
        case Tween::Stop::Loop: task->start = m_now; break;
        case Tween::Stop::Call: break;
        }
        Appoint(task, task->start + task->tween->NextStop());
        return;
    }
    m_now = task->start;
    // Adding to `start` instead of the current time keeps the rhythm: a delay of 0.5 and a period
    // of 1 give calls at 0.5, 1.5 and 2.5, all of them within a single step of 3 seconds.
    if (CallAndAskForMore(*task) && task->period > 0)
        Appoint(task, task->start += task->period);
}

void Timeline::Advance(double seconds) {
    const double end = m_now + seconds;
    const std::int64_t lastDue = Microseconds(end);
    // The front is read anew each time, since a call may add work that is due before this frame
    // ends. A step of 0 fires nothing, not even work with no delay.
    while (seconds > 0 && !m_appointments.empty() && m_appointments.front().due <= lastDue) {
        std::ranges::pop_heap(m_appointments, IsLater);
        // Taken out of the heap before it fires, because firing can push to the same vector and
        // move its elements.
        std::shared_ptr<Task> task = std::move(m_appointments.back().task);
        m_appointments.pop_back();
        if (task->IsLive())
            Fire(std::move(task));
    }
    m_now = end;

    std::erase_if(m_tweens, IsSpent);
    // By index: a step may start another tween.
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        if (Task& task = *m_tweens[i]; !task.isOver)
            task.tween->Show(m_now - task.start);
    }
}

void Timeline::RunPhase(FramePhase phase) {
    auto& watchers = m_watchers[static_cast<std::size_t>(phase)];
    // Those that are added meanwhile wait for the next frame.
    for (std::size_t i = 0, count = watchers.size(); i < count; ++i) {
        // The reference is to the task and not to its slot, so it holds even if the call adds a
        // watcher and the vector grows.
        if (Task& task = *watchers[i]; task.IsLive() && !CallAndAskForMore(task))
            task.isOver = true;
    }
    std::erase_if(watchers, IsSpent);
}

void Timeline::StopTweensOf(const Object& target) {
    // One step on the target is enough to stop the whole tween, its other steps and calls
    // included.
    for (const auto& task : m_tweens)
        task->isOver |= task->tween->Animates(target);
}

int Timeline::LiveTweens() const {
    return static_cast<int>(std::ssize(m_tweens) - std::ranges::count_if(m_tweens, IsSpent));
}

}  // namespace hearthside
