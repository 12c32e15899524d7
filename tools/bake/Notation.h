#pragma once

#include <string>
#include <vector>

namespace bake {

struct Note {
    /// Semitones above the A of 440 Hz.
    int pitch = 0;
    bool soft = false;
    /// The step that it starts on, and the number of steps that it is held.
    int start = 0;
    int steps = 1;
};

struct Tune {
    std::vector<Note> notes;
    int steps = 0;
};

/// Reads a line such as "C5 e5 G5 - | C4+Eb4+G4 - . ." (see docs/content.md).
Tune ReadTune(const std::string& text);

/// The words of a text, as white space parts them.
std::vector<std::string> Words(const std::string& text);

}  // namespace bake
