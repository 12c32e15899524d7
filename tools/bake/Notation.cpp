/*
 * Turns a line of notation into timed notes. ReadTune splits the text into words and has CheckBars
 * compare the bars while the "|" words are still there. It then drops those, so that each word
 * left is one step, and ReadNote works out the pitch of each name in a chord.
 */
#include "bake/Notation.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "bake/Expression.h"

namespace bake {
namespace {

// The index in `kOctave` is the semitone above C, with blanks for the black keys. "Eb4" gives 12 *
// 4 + 4 - 1 - 57 = -6. An empty name, as in "C4++E4", finds no letter and is refused.
Note ReadNote(const std::string& name, int start) {
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    const auto letter = static_cast<unsigned char>(name[0]);
    const std::size_t degree = kOctave.find(static_cast<char>(std::toupper(letter)));
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    if (degree == kOctave.npos || name.size() != (accidental == 0 ? 2U : 3U) || name.back() < '0' ||
        name.back() > '9')
        throw SourceError(fmt::format("\"{}\" is not a note", name));
    return {.pitch = 12 * (name.back() - '0') + static_cast<int>(degree) + accidental - kConcertA,
            .soft = std::islower(letter) != 0,
            .start = start};
}

/// A step too few in one bar would shift all the rest against the other voices.
void CheckBars(const std::vector<std::string>& words) {
    // Without any "|" the whole line is the first bar and always fits.
    const auto steps = std::ranges::find(words, "|") - words.begin();
    int number = 1;
    for (auto bar = words.begin(); bar != words.end(); ++number) {
        const auto end = std::find(bar, words.end(), "|");
        if (end - bar != steps)
            throw SourceError(fmt::format("bar {} has {} steps, the first has {}", number, end - bar, steps));
        // A "|" at the very end opens no further bar.
        bar = end == words.end() ? end : end + 1;
    }
}

}  // namespace

Tune ReadTune(const std::string& text) {
    std::vector<std::string> words = Words(text);
    CheckBars(words);
    std::erase(words, "|");

    Tune tune;
    for (const std::string& word : words) {
        if (word == "-") {
            // Every note of a chord that ends at this step grows. After a rest none does, so "-"
            // is then one more rest.
            for (Note& note : tune.notes) {
                if (note.start + note.steps == tune.steps)
                    ++note.steps;
            }
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');)
                tune.notes.push_back(ReadNote(name, tune.steps));
        }
        ++tune.steps;
    }
    return tune;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace bake
