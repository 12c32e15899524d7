#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Source.h"

namespace bake {

/// A sound reduced to tones and the moments that they are struck. SoX makes each tone once, however
/// often it is struck, which is what keeps a minute of music cheap.
struct Score {
    /// The SoX effects that make a tone out of nothing.
    using Tone = std::vector<std::string>;
    struct Strike {
        double seconds = 0;
        double decibels = 0;
    };

    std::string name;
    /// "file:line" of the recipe.
    std::string where;
    std::map<Tone, std::vector<Strike>> strikes;
    /// The level of the loudest tenth of a second, in decibels below full scale.
    double loudness = 0;
    /// 0 (a cupboard) to 100 (a cathedral).
    double reverb = 0;
    /// The length of a piece of music; 0 for an effect.
    double loopSeconds = 0;

    bool IsMusic() const { return loopSeconds > 0; }
    /// Everything that decides what `Record` writes.
    std::string Recipe() const;
    /// Writes the sound file; throws when it would be silent or would clip.
    void Record(const fs::path& target, const fs::path& scratch) const;
};

}  // namespace bake
