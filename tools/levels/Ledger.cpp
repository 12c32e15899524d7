/*
 * Turns the tunings into lines of text and back, one line per level. Reading and writing share the
 * column order level, draft, pressure, moves, fingerprint, so a change to one must be made in the
 * other.
 */
#include "levels/Ledger.h"

#include "engine/core/Strings.h"
#include "levels/Drawing.h"

namespace hearthside::levels {

Ledger ReadLedger(const std::filesystem::path& file) {
    Ledger ledger;
    for (const std::vector<std::string>& paragraph : ReadParagraphs(file)) {
        for (const std::string& line : paragraph) {
            const std::vector<std::string_view> words = Split(line, " ");
            // A line with too few words throws from at() rather than reading past the end.
            const auto number = [&](int index) { return ReadNumber(words.at(index)); };
            // A later line for the same level replaces the earlier one.
            ledger[number(0)] = {number(1), number(2), number(3), number(4)};
        }
    }
    return ledger;
}

std::string LedgerText(const Ledger& ledger) {
    std::string text = "; Written by \"levels tune\": level, draft, pressure, moves, fingerprint.\n";
    // The map is ordered by its key, so the lines come out by rising level.
    for (const auto& [level, tuning] : ledger) {
        text += fmt::format("{:4} {:2} {} {} {}\n", level, tuning.draft, tuning.pressure, tuning.moves,
                            tuning.fingerprint);
    }
    return text;
}

}  // namespace hearthside::levels
