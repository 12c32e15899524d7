#include "bake/Score.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "bake/Expression.h"
#include "bake/Oven.h"

namespace bake {
namespace {

/// Goes into every recipe: raise it when a change to this file should remake the cached sounds.
constexpr int kEdition = 2;
constexpr int kRate = 44100;
constexpr double kLoudnessSeconds = 0.1;
constexpr double kFadeSeconds = 0.02;
/// In decibels: the highest peak allowed, the level where a tail may be cut, the quietest sound that
/// is still heard in the game, and the room left for the reverb to add to a mix.
constexpr double kCeiling = -1;
constexpr double kInaudible = -62;
constexpr double kQuietest = -45;
constexpr double kHeadroom = -18;

/// Frame after frame, with the channels of each side by side.
using Samples = std::vector<float>;

double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

double Decibels(double gain) {
    return 20 * std::log10(gain);
}

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

double Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double LoudestPower(const Samples& samples, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += std::pow(samples[i], 2) - (i < window ? 0 : std::pow(samples[i - window], 2));
        most = std::max(most, energy);
    }
    return most / static_cast<double>(window);
}

void Amplify(Samples& samples, double gain) {
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

void Sox(std::vector<std::string> input, const std::vector<std::string>& output) {
    // -R seeds the noise and -D leaves out the dither, so that a recipe always gives the same bytes.
    input.insert(input.begin(), {"sox", "-R", "-D", "-V1", "-r", std::to_string(kRate)});
    input.insert(input.end(), output.begin(), output.end());
    Run(input);
}

/// Puts samples where SoX can read them, and returns the words that name them as its input.
std::vector<std::string> AsInput(const Samples& samples, int channels, const fs::path& scratch) {
    const fs::path file = scratch / "input.f32";
    WriteFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    return {"-c", std::to_string(channels), file};
}

Samples ReadSamples(const fs::path& file) {
    const std::string bytes = ReadFile(file);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    if (Peak(samples) == 0)
        throw SourceError("is silent");
    return samples;
}

/// Makes all the tones in one run, since starting SoX costs more than most tones do. SoX numbers the files.
void MakeTones(const Score& score, const fs::path& scratch) {
    std::vector<std::string> chains{scratch / "tone%4n.f32"};
    for (const auto& [tone, strikes] : score.strikes) {
        chains.insert(chains.end(), tone.begin(), tone.end());
        chains.insert(chains.end(), {":", "newfile", ":"});
    }
    // SoX would start over for ever after a last "newfile", and would not number a lone file.
    chains.insert(chains.end(), {"synth", "1s"});
    Sox({"-c", "1", "--null"}, chains);
}

Samples Mix(const Score& score, const fs::path& scratch) {
    MakeTones(score, scratch);
    Samples mix;
    int number = 0;
    for (const auto& [effects, strikes] : score.strikes) {
        const Samples tone = ReadSamples(scratch / fmt::format("tone{:04}.f32", ++number));
        const double peak = Peak(tone);
        for (const Score::Strike& strike : strikes) {
            const std::size_t start = Frames(strike.seconds);
            const auto gain = static_cast<float>(Gain(strike.decibels) / peak);
            mix.resize(std::max(mix.size(), start + tone.size()));
            for (std::size_t i = 0; i < tone.size(); ++i)
                mix[start + i] += gain * tone[i];
        }
    }
    return mix;
}

Samples Reverberate(Samples mix, double reverb, int channels, const fs::path& scratch) {
    Amplify(mix, Gain(kHeadroom) / Peak(mix));
    const std::string damping = "65", roomSize = "80", spread = channels == 1 ? "0" : "100";
    const std::string delayMilliseconds = "12", wetDecibels = "-4";
    const fs::path file = scratch / "wet.f32";
    Sox(AsInput(mix, 1, scratch), {"-c", std::to_string(channels), file, "highpass", "35", "pad", "0", "3",
                                   "channels", std::to_string(channels), "reverb", fmt::to_string(reverb),
                                   damping, roomSize, spread, delayMilliseconds, wetDecibels});
    return ReadSamples(file);
}

/// Lets what rings on past the end sound over the beginning, so that the loop has no seam.
void WrapAround(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void CutTail(Samples& samples) {
    const double inaudible = Gain(kInaudible);
    while (!samples.empty() && std::abs(samples.back()) < inaudible)
        samples.pop_back();
    const std::size_t fade = std::min(samples.size(), Frames(kFadeSeconds));
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

std::string Score::Recipe() const {
    std::string recipe = fmt::format("score {} {} {} {}", kEdition, loudness, reverb, loopSeconds);
    for (const auto& [tone, times] : strikes) {
        recipe += fmt::format("\n{}:", fmt::join(tone, " "));
        for (const Strike& strike : times)
            recipe += fmt::format(" {},{}", strike.seconds, strike.decibels);
    }
    return recipe;
}

void Score::Record(const fs::path& target, const fs::path& scratch) const {
    if (strikes.empty() || loudness < kQuietest)
        throw SourceError("is silent");
    const int channels = IsMusic() ? 2 : 1;
    Samples samples = Reverberate(Mix(*this, scratch), reverb, channels, scratch);
    if (IsMusic())
        WrapAround(samples, Frames(loopSeconds) * channels);
    Amplify(samples, Gain(loudness) / std::sqrt(LoudestPower(samples, Frames(kLoudnessSeconds) * channels)));
    if (const double excess = Decibels(Peak(samples)) - kCeiling; excess > 0)
        throw SourceError(
            fmt::format("clips: its loudness can be {} at most", std::floor(loudness - excess)));

    if (IsMusic()) {
        Sox(AsInput(samples, channels, scratch), {"--compression", "5", target});
    } else {
        CutTail(samples);
        Sox(AsInput(samples, channels, scratch), {"--bits", "16", "--encoding", "signed-integer", target});
    }
}

}  // namespace bake
