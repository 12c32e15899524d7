#pragma once

#include <string>

#include "bake/Score.h"

namespace bake {

/// One wave of an instrument, with its envelope. docs/content.md explains the members.
struct Layer {
    std::string wave = "sine";
    std::string effects;
    double ratio = 1;
    double level = 0;
    double glide = 0;
    double width = 0.3;
    double attack = 0.003;
    double ring = 0;
    double release = 0.1;

    /// This layer of a note, `pitch` semitones above the A of 440 Hz; empty when it is too high to hear.
    Score::Tone Sound(double pitch, double heldSeconds) const;
};

}  // namespace bake
