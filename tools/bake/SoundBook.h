#pragma once

#include <map>
#include <memory>
#include <vector>

#include "bake/Layer.h"
#include "bake/Score.h"

namespace bake {

/// The sound recipes (see docs/content.md). An instrument or a phrase of any file serves all of them.
class SoundBook {
public:
    void Load(const fs::path& file);

    /// The number of effects and pieces of music.
    std::size_t Size() const { return m_sounds.size(); }
    Score Arrange(std::size_t index) const;

private:
    struct Element {
        const Source* source;
        pugi::xml_node node;

        [[noreturn]] void Fail(std::string_view fault) const;
        /// Refuses any other attribute, since a misspelt one would quietly change the sound.
        void Allow(std::initializer_list<std::string_view> attributes) const;
        double Number(const char* attribute, double fallback) const;
    };

    /// What the enclosing sound and phrases do to the notes inside them.
    struct Placing {
        double beatSeconds = 1;
        double beat = 0;
        double level = 0;
        double transpose = 0;
        int depth = 0;
    };

    using Instrument = std::vector<Layer>;

    static Instrument ReadInstrument(const Element& element);
    static void PlayNotes(const Element& line, const Instrument& instrument, const Placing& placing,
                          Score& score);
    void PlayLines(const Element& parent, const Placing& placing, Score& score) const;

    std::vector<std::unique_ptr<Source>> m_sources;
    std::map<std::string, Instrument> m_instruments;
    std::map<std::string, Element> m_phrases;
    std::vector<Element> m_sounds;
};

}  // namespace bake
