/*
 * Turns progress from 0 to 1 into eased progress through a table of named curves. The Ease value
 * is the index into that table, for running a curve as well as for finding one by name. Back eases
 * with an overshoot of their own are worked out here instead.
 */
#include "engine/time/Ease.h"

#include <array>
#include <cmath>
#include <cstdint>

#include <tweeny/easing.h>

namespace hearthside {
namespace {

using tweeny::easing;

// Has the signature of the library's curves so that it fits the table. It dips below the start
// first: from 0 to 1, progress 0.5 gives 0.25 * (1.1 - 1.2) = -0.025.
float BackInSoft(float progress, float from, float to) {
    constexpr float kOvershoot = 1.2F;
    return from + (to - from) * progress * progress * ((kOvershoot + 1) * progress - kOvershoot);
}

struct Curve {
    std::string_view name;
    float (*run)(float progress, float from, float to);
};

// Must follow the order of Ease entry by entry. The assertion below checks only the count, so two
// swapped entries would still compile.
constexpr std::array kCurves{
    Curve{"linear", easing::linear.run<float>},
    Curve{"inSine", easing::sinusoidalIn.run<float>},
    Curve{"outSine", easing::sinusoidalOut.run<float>},
    Curve{"inOutSine", easing::sinusoidalInOut.run<float>},
    Curve{"inQuad", easing::quadraticIn.run<float>},
    Curve{"outQuad", easing::quadraticOut.run<float>},
    Curve{"inOutQuad", easing::quadraticInOut.run<float>},
    Curve{"inCubic", easing::cubicIn.run<float>},
    Curve{"outCubic", easing::cubicOut.run<float>},
    Curve{"inOutCubic", easing::cubicInOut.run<float>},
    Curve{"inOutCirc", easing::circularInOut.run<float>},
    Curve{"outQuart", easing::quarticOut.run<float>},
    Curve{"outExpo", easing::exponentialOut.run<float>},
    Curve{"inBack", easing::backIn.run<float>},
    Curve{"outBack", easing::backOut.run<float>},
    Curve{"outBounce", easing::bounceOut.run<float>},
    Curve{"outElastic", easing::elasticOut.run<float>},
    Curve{"inBackSoft", BackInSoft},
};
static_assert(kCurves.size() == static_cast<std::size_t>(Ease::InBackSoft) + 1);

}  // namespace

float Eased(Ease ease, float progress) {
    // Progress beyond the ends is clamped, and the ends come out exact whatever rounding a curve
    // has.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;
    return kCurves[static_cast<std::size_t>(ease)].run(progress, 0, 1);
}

float Eased(Ease ease, float progress, float overshoot) {
    if (progress <= 0 || progress >= 1 || (ease != Ease::InBack && ease != Ease::OutBack))
        return Eased(ease, progress);
    if (ease == Ease::InBack)
        return progress * progress * ((overshoot + 1) * progress - overshoot);
    // The in-back curve turned round: with an overshoot of 2, progress 0.5 gives -0.125 there and
    // 1.125 here.
    const float t = progress - 1;
    return t * t * ((overshoot + 1) * t + overshoot) + 1;
}

// Matches the exact spelling, capitals included.
std::optional<Ease> EaseNamed(std::string_view name) {
    for (std::size_t i = 0; i < kCurves.size(); ++i) {
        if (kCurves[i].name == name)
            return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace hearthside
