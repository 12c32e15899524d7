/*
 * Loads the shapes and motifs from two text files of paragraphs, each a line of names over
 * drawings. Shapes also get the first level they may appear at and their playable cells, which are
 * found by building a Sketch of each.
 */
#include "levels/Library.h"

#include "engine/core/Strings.h"
#include "levels/Flow.h"
#include "levels/Sketch.h"

namespace hearthside::levels {
namespace {

constexpr std::string_view kFrom = "from ";

/// A paragraph is a line of names over a band of drawings.
std::vector<Drawing> DrawingsOf(const std::vector<std::string>& paragraph) {
    std::vector<Drawing> drawings = Drawing::FromBand({paragraph.begin() + 1, paragraph.end()});
    // Read walks the names in step with the drawings and relies on the two counts being equal.
    if (drawings.size() != Split(paragraph.front(), " ").size())
        throw DesignError("\"{}\" stands over {} drawings", paragraph.front(), drawings.size());
    return drawings;
}

}  // namespace

Library Library::Read(const std::filesystem::path& folder) {
    Library library;
    int firstLevel = 1;
    for (const std::vector<std::string>& paragraph : ReadParagraphs(folder / "shapes.txt")) {
        // Such a paragraph holds no drawings. Its number applies to the shapes after it until the
        // next one: after "from 40" they get firstLevel 40.
        if (paragraph.front().starts_with(kFrom)) {
            firstLevel = ReadNumber(paragraph.front().substr(kFrom.size()));
            continue;
        }
        auto names = Split(paragraph.front(), " ");
        auto name = names.begin();
        for (const Drawing& drawing : DrawingsOf(paragraph)) {
            const Drawing board = drawing.CroppedTo(drawing);
            // Building the Sketch also throws for a shape whose teleport entrances and exits
            // differ in number.
            library.shapes.push_back(
                {std::string(*name++), board, firstLevel, PlayableCells(Sketch(board).Map())});
        }
    }
    for (const std::vector<std::string>& paragraph : ReadParagraphs(folder / "motifs.txt"))
        std::ranges::copy(DrawingsOf(paragraph), std::back_inserter(library.motifs));
    return library;
}

}  // namespace hearthside::levels
