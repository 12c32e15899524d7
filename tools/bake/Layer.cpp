#include "bake/Layer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/Notation.h"

namespace bake {
namespace {

constexpr double kHighestHertz = 14000;
/// A ring is the time to fall by 60 dB, while SoX's logarithmic fade falls by 100.
constexpr double kFadePerRing = 100.0 / 60;

double Shifted(double hertz, double semitones) {
    return hertz * std::exp2(semitones / 12);
}

}  // namespace

Score::Tone Layer::Sound(double pitch, double heldSeconds) const {
    const double hertz = Shifted(440 * ratio, pitch);
    if (hertz > kHighestHertz)
        return {};

    const bool struck = ring > 0;
    const double fall = struck ? ring * kFadePerRing : release;
    const double seconds = (struck ? attack : std::max(attack, heldSeconds)) + fall;
    const double lastHertz = Shifted(hertz, struck ? glide * kFadePerRing : glide);
    // SoX garbles any wave but a sine as it glides down, so a fall is a rise played backward.
    const std::string frequency = glide == 0
                                      ? fmt::format("{:.2f}", hertz)
                                      : fmt::format("{:.2f}/{:.2f}{}", std::min(hertz, lastHertz),
                                                    std::max(hertz, lastHertz), glide < 0 ? " reverse" : "");

    // SoX's filters cannot sweep, so noise gets its pitch from a sine that it is multiplied with.
    const std::string source = wave == "noise" ? fmt::format(
                                                     "whitenoise gain -12 lowpass {0:.1f} lowpass {0:.1f} "
                                                     "synth {1:.4f} sine fmod {2}",
                                                     hertz * width, seconds, frequency)
                                               : fmt::format("{} {} gain -12", wave, frequency);
    return Words(fmt::format("synth {0:.4f} {1} {2} fade h {3} fade {4} 0 {0:.4f} {5:.4f}", seconds, source,
                             effects, attack, struck ? 'l' : 'h', fall));
}

}  // namespace bake
