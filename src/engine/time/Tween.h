#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Ease.h"

namespace hearthside {

/// An animation as a value: steps and calls laid out in time. Build one from the functions of
/// animation/Tweens.h and hand it to `Object::Play`. A step whose target is gone changes nothing
/// but still takes its time, and the calls after it are still made.
class Tween {
public:
    /// Gets the eased progress of the last time and of now. The first call is the step's beginning.
    using Change = std::function<void(float before, float now)>;

    Tween() = default;
    Tween(Ref<Object> target, double seconds, Change change, Ease ease = Ease::OutQuad);
    static Tween Pause(double seconds);
    static Tween Calling(Callback call);

    Tween& Append(Tween next) { return Insert(m_duration, std::move(next)); }
    Tween& Insert(double at, Tween other);

    /// Gives every step this easing.
    Tween Eased(Ease ease) &&;
    /// A back easing that goes this far beyond its end.
    Tween Eased(Ease ease, float overshoot) &&;
    /// Eases the passing of time over the whole, which must hold no calls.
    Tween EasedAsAWhole(Ease ease) &&;
    Tween Delayed(double seconds) &&;
    Tween Then(Callback call) &&;
    /// Plays again and again from the values that it first started from.
    Tween Looped(int times = kForever) &&;

private:
    friend class Timeline;

    static constexpr int kForever = -1;
    enum class Stop { Call, Loop, End };

    struct Step {
        Ref<Object> target;
        double start = 0;
        double duration = 0;
        Change change;
        Ease ease = Ease::OutQuad;
        std::optional<float> overshoot;
        float shown = 0;
        bool isDone = false;
    };
    struct TimedCall {
        double time;
        Callback call;
        /// How many steps come before it; those after it don't begin until it has been made.
        std::size_t stepsBefore;
    };

    /// The time of the next call, or of the end.
    double NextStop() const { return m_nextCall < m_calls.size() ? m_calls[m_nextCall].time : m_duration; }
    Stop PassStop();
    void Show(double time);
    bool Animates(const Object& target) const;

    std::vector<Step> m_steps;
    std::vector<TimedCall> m_calls;
    double m_duration = 0;
    std::size_t m_nextCall = 0;
    int m_playsLeft = 1;
};

}  // namespace hearthside
