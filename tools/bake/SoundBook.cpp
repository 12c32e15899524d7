/*
 * Reads sounds, instruments and phrases from XML and arranges a sound into a Score. Load must have
 * read every file that a sound draws on before Arrange is called, since names are looked up only
 * then. PlayLines walks the lines of a sound and calls itself for phrases, while PlayNotes turns
 * an instrument's line into strikes. Placing carries time, level and transposition down through
 * the nesting.
 */
#include "bake/SoundBook.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/Expression.h"
#include "bake/Notation.h"

namespace bake {
namespace {

// Added to the level of notes written with a small letter.
constexpr double kSoftDecibels = -5;
// A phrase that plays itself, directly or through others, would never end, so the depth is
// limited. Raise this if phrases need to nest deeper.
constexpr int kDeepestPhrase = 8;

}  // namespace

// Puts the place in the source before the fault. Number and PlayNotes count on it not to return.
void SoundBook::Element::Fail(std::string_view fault) const {
    throw SourceError(fmt::format("{}: {}", source->Where(node), fault));
}

// Without this a misspelt attribute would go unnoticed and its default be used.
void SoundBook::Element::Allow(std::initializer_list<std::string_view> attributes) const {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::ranges::find(attributes, std::string_view(attribute.name())) == attributes.end())
            Fail(fmt::format("<{}> has no attribute \"{}\"", node.name(), attribute.name()));
    }
}

double SoundBook::Element::Number(const char* attribute, double fallback) const {
    try {
        // The fallback is for a missing attribute only; an empty one still goes to ToNumber.
        return node.attribute(attribute) ? ToNumber(node.attribute(attribute).value()) : fallback;
    } catch (const SourceError& error) {
        Fail(error.what());
    }
}

void SoundBook::Load(const fs::path& file) {
    // Elements keep a pointer to their source, so each source is held on its own and stays put as
    // the list grows.
    const Source& source = *m_sources.emplace_back(std::make_unique<Source>(file));
    for (const pugi::xml_node node : source.Root().children()) {
        const Element element{&source, node};
        const std::string_view kind = node.name();
        const std::string name = node.attribute("name").value();
        if (name.empty())
            element.Fail(fmt::format("<{}> needs a name", kind));
        // Instruments and phrases share one set of names, because PlayLines tells them apart by
        // nothing but the tag. Sounds are not played by tag and may reuse those names.
        if (kind == "sound" || kind == "music")
            m_sounds.push_back(element);
        else if (m_instruments.contains(name) || m_phrases.contains(name))
            element.Fail(fmt::format("\"{}\" is defined twice", name));
        else if (kind == "instrument")
            m_instruments.emplace(name, ReadInstrument(element));
        else if (kind == "phrase")
            m_phrases.emplace(name, element);
        else
            element.Fail(fmt::format("<{}> is unknown", kind));
    }
}

// Each child is one layer, and its tag names the wave. Faults in an instrument thus show on
// loading, while a phrase is kept as XML and read whenever it is played.
SoundBook::Instrument SoundBook::ReadInstrument(const Element& element) {
    Instrument instrument;
    for (const pugi::xml_node node : element.node.children()) {
        const Element wave{element.source, node};
        wave.Allow({"effects", "ratio", "level", "glide", "width", "attack", "ring", "release"});
        // Supplies the defaults, so that they are written down only in Layer.
        const Layer plain;
        instrument.push_back({.wave = node.name(),
                              .effects = node.attribute("effects").value(),
                              .ratio = wave.Number("ratio", plain.ratio),
                              .level = wave.Number("level", plain.level),
                              .glide = wave.Number("glide", plain.glide),
                              .width = wave.Number("width", plain.width),
                              .attack = wave.Number("attack", plain.attack),
                              .ring = wave.Number("ring", plain.ring),
                              .release = wave.Number("release", plain.release)});
    }
    return instrument;
}

Score SoundBook::Arrange(std::size_t index) const {
    const Element& sound = m_sounds[index];
    Score score;
    score.name = sound.node.attribute("name").value();
    score.where = sound.source->Where(sound.node);
    score.loudness = sound.Number("loudness", -20);
    score.reverb = sound.Number("reverb", 15);

    Placing placing;
    if (std::string_view(sound.node.name()) == "music") {
        sound.Allow({"name", "loudness", "reverb", "tempo", "beats"});
        const double tempo = sound.Number("tempo", 0);
        const double beats = sound.Number("beats", 0);
        // A tempo of 0 would divide by zero, and without beats the score would count as an effect,
        // since IsMusic looks at the loop length.
        if (tempo <= 0 || beats <= 0)
            sound.Fail("music needs a tempo and a number of beats");
        // At a tempo of 120 a beat lasts 0.5 seconds, so 32 beats loop after 16.
        placing.beatSeconds = 60 / tempo;
        score.loopSeconds = beats * placing.beatSeconds;
    } else {
        sound.Allow({"name", "loudness", "reverb"});
    }
    PlayLines(sound, placing, score);
    return score;
}

void SoundBook::PlayLines(const Element& parent, const Placing& placing, Score& score) const {
    if (placing.depth > kDeepestPhrase)
        parent.Fail("the phrase plays itself");
    for (const pugi::xml_node node : parent.node.children()) {
        const Element line{parent.source, node};
        // Each line changes its own copy, so neighbours do not affect each other. Offsets add up:
        // a line at 2 in a phrase placed at 8 starts on beat 10, and levels of -3 and -4 make -7
        // decibels.
        Placing inner = placing;
        inner.beat += line.Number("at", 0);
        inner.level += line.Number("level", 0);
        inner.transpose += line.Number("transpose", 0);
        ++inner.depth;
        if (const auto instrument = m_instruments.find(node.name()); instrument != m_instruments.end()) {
            line.Allow({"at", "level", "transpose", "step", "times", "swell"});
            PlayNotes(line, instrument->second, inner, score);
        } else if (const auto phrase = m_phrases.find(node.name()); phrase != m_phrases.end()) {
            // Steps, repeats and swell belong to lines of notes, so a phrase refuses them.
            line.Allow({"at", "level", "transpose"});
            PlayLines(phrase->second, inner, score);
        } else {
            line.Fail(fmt::format("\"{}\" is neither an instrument nor a phrase", node.name()));
        }
    }
}

void SoundBook::PlayNotes(const Element& line, const Instrument& instrument, const Placing& placing,
                          Score& score) {
    Tune tune;
    try {
        tune = ReadTune(line.node.child_value());
    } catch (const SourceError& error) {
        line.Fail(error.what());
    }
    // A step is given in beats: 0.25 at a tempo of 120 is 0.125 seconds.
    const double stepSeconds = line.Number("step", 0.06) * placing.beatSeconds;
    // Fractions are dropped, and below 1 the line plays nothing.
    const int times = static_cast<int>(line.Number("times", 1));
    // The swell spreads over all rounds. Two rounds of 4 steps with a swell of 6 rise by 6 / 7 a
    // step, so the last, step 7, gains the full 6 decibels. The lower bound covers a single step,
    // which has no gap to divide by.
    const double swellPerStep = line.Number("swell", 0) / std::max(1, times * tune.steps - 1);
    if (placing.beat < 0 || stepSeconds <= 0)
        line.Fail("time cannot stand still or run backward");

    for (const Note& note : tune.notes) {
        for (const Layer& layer : instrument) {
            // Rounds change only time and level, so one tone serves them all. As the key in
            // `strikes`, it also gathers equal notes from other lines.
            const Score::Tone tone = layer.Sound(note.pitch + placing.transpose, note.steps * stepSeconds);
            const double level = placing.level + layer.level + (note.soft ? kSoftDecibels : 0);
            for (int round = 0; round < times && !tone.empty(); ++round) {
                // Counted from the start of the line: in the second round of a 4-step tune, a note
                // on step 2 falls on step 6.
                const int step = round * tune.steps + note.start;
                score.strikes[tone].push_back(
                    {placing.beat * placing.beatSeconds + step * stepSeconds, level + step * swellPerStep});
            }
        }
    }
}

}  // namespace bake
