/*
 * Builds tweens by merging steps and calls into one time line, and plays them from stop to stop. A
 * stop is the next call or the end. `Show` brings the steps to a given time, while `PassStop`
 * first shows the stop's own time and then makes the call, loops or ends. Each step remembers the
 * progress it last showed, so a change gets both the old and the new value and can apply just the
 * difference.
 */
#include "engine/time/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace hearthside {
namespace {

constexpr double kSameInstant = 1e-7;

}  // namespace

Tween::Tween(Ref<Object> target, double seconds, Change change, Ease ease)
    : m_duration(std::max(seconds, 0.0)) {
    m_steps.push_back({std::move(target), 0, m_duration, std::move(change), ease});
}

Tween Tween::Pause(double seconds) {
    Tween pause;
    pause.m_duration = std::max(seconds, 0.0);
    return pause;
}

Tween Tween::Calling(Callback call) {
    Tween calling;
    if (call)
        calling.m_calls.push_back({0, std::move(call), 0});
    return calling;
}

// The calls go first, because `stepsBefore` must count the steps that were here before the new
// ones join. Appending a call to a tween of 3 steps that lasts 1 second gives it time 1 and
// `stepsBefore` 3. Calls at equal times stay in the order they were inserted.
Tween& Tween::Insert(double at, Tween other) {
    for (TimedCall& call : other.m_calls) {
        call.time += at;
        call.stepsBefore += m_steps.size();
        m_calls.insert(std::ranges::upper_bound(m_calls, call.time, {}, &TimedCall::time), std::move(call));
    }
    for (Step& step : other.m_steps) {
        step.start += at;
        m_steps.push_back(std::move(step));
    }
    m_duration = std::max(m_duration, at + other.m_duration);
    return *this;
}

Tween Tween::Eased(Ease ease) && {
    for (Step& step : m_steps)
        step.ease = ease;
    return std::move(*this);
}

Tween Tween::Eased(Ease ease, float overshoot) && {
    for (Step& step : m_steps) {
        step.ease = ease;
        step.overshoot = overshoot;
    }
    return std::move(*this);
}

// Wraps the whole tween in a single step whose change plays the inner one at the eased time. The
// wrapper takes the first step's target, so once that is gone the steps on other targets stop too.
Tween Tween::EasedAsAWhole(Ease ease) && {
    if (m_steps.empty())
        return std::move(*this);
    Ref<Object> target = m_steps.front().target;
    const double seconds = m_duration;
    return {std::move(target), seconds,
            [whole = std::move(*this)](float, float now) mutable { whole.Show(now * whole.m_duration); },
            ease};
}

Tween Tween::Delayed(double seconds) && {
    return std::move(Pause(seconds).Append(std::move(*this)));
}

Tween Tween::Then(Callback call) && {
    return std::move(Append(Calling(std::move(call))));
}

Tween Tween::Looped(int times) && {
    m_playsLeft = times;
    return std::move(*this);
}

Tween::Stop Tween::PassStop() {
    Show(NextStop());
    if (m_nextCall < m_calls.size()) {
        // The index moves on before the call is made, so `NextStop` already gives the following
        // stop while it runs.
        Guard(m_calls[m_nextCall++].call);
        return Stop::Call;
    }
    // A tween of no length ends even when looped forever, or it would come due again and again at
    // the same instant. `Looped(3)` counts down to 2 and 1, looping each time, and ends at 0.
    if (m_duration <= 0 || (m_playsLeft != kForever && --m_playsLeft <= 0))
        return Stop::End;
    m_nextCall = 0;
    for (Step& step : m_steps) {
        step.shown = 0;
        step.isDone = false;
    }
    return Stop::Loop;
}

void Tween::Show(double time) {
    const TimedCall* nextCall = m_nextCall < m_calls.size() ? &m_calls[m_nextCall] : nullptr;
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        Step& step = m_steps[i];
        const double elapsed = time - step.start;
        if (step.isDone || elapsed < -kSameInstant)
            continue;
        const bool isInstant = step.duration <= kSameInstant;
        // A step laid out after a call at the same instant must not begin before it: with a call
        // at 1 and a step appended after it, the show at 1 that precedes the call passes the step
        // over, and the next one begins it.
        const bool waitsForCall =
            nextCall && i >= nextCall->stepsBefore && step.start > nextCall->time - kSameInstant;
        if (waitsForCall || (!isInstant && elapsed < kSameInstant))
            continue;
        // The last progress is exactly 1 whatever the easing, and `isDone` keeps the step from
        // being applied again until a loop resets it.
        step.isDone = elapsed >= step.duration - kSameInstant;
        const float now =
            step.isDone ? 1
            : step.overshoot
                ? hearthside::Eased(step.ease, static_cast<float>(elapsed / step.duration), *step.overshoot)
                : hearthside::Eased(step.ease, static_cast<float>(elapsed / step.duration));
        if (step.target)
            Guard([&] { step.change(step.shown, now); });
        // Kept up even when the target is gone.
        step.shown = now;
    }
}

bool Tween::Animates(const Object& target) const {
    return std::ranges::any_of(m_steps, [&](const Step& step) { return step.target.Get() == &target; });
}

}  // namespace hearthside
