/*
 * Loads the sound files into one book, then orders a recording of each score in it: OGG for music,
 * WAV for the rest.
 */
#include <fmt/format.h>

#include "bake/Expression.h"
#include "bake/SoundBook.h"
#include "bake/Steps.h"

namespace bake {
namespace {

void OrderSound(Oven& oven, const Score& score) {
    // The recorder keeps its own copy of the score, because the arranged one is a temporary of the
    // caller.
    const auto record = [score](const fs::path& target, const fs::path& scratch) {
        try {
            score.Record(target, scratch);
        } catch (const SourceError& error) {
            throw SourceError(fmt::format("{}: {} {}", score.where, score.name, error.what()));
        }
    };
    const std::string extension = score.IsMusic() ? ".ogg" : ".wav";
    oven.Place(fs::path("Resources/Audios") / (score.name + extension),
               oven.Order(score.Recipe(), extension, record));
}

}  // namespace

void BakeSounds(Oven& oven, const fs::path& content) {
    SoundBook book;
    for (const fs::path& file : FilesUnder(content / "sounds", ".xml"))
        oven.Attempt([&] { book.Load(file); });
    // The size is final only once the loop above has loaded its files.
    oven.AttemptAll(book.Size(), [&](std::size_t i) { OrderSound(oven, book.Arrange(i)); });
}

}  // namespace bake
