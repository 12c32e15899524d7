/*
 * Gathers drawings, briefs and the ledger of tuned values, and makes levels from them on demand.
 * The constructor fixes a first draft for each level, going up from level 1, so that layouts
 * differ where they can. Make() then combines that draft with a tuning, and both MakeAll() and the
 * fingerprints go through it. Hand-made levels bypass composing and tuning and are never written
 * back.
 */
#include "levels/Workshop.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/records/Json.h"
#include "framework/level/LevelFile.h"
#include "levels/Audit.h"
#include "levels/Composer.h"
#include "levels/Curriculum.h"

namespace hearthside::levels {
namespace {

/// The levels with a tutorial are made by hand: the files in the content are theirs, and stay as they are.
std::map<int, Tutorial> ReadHandMade(const std::filesystem::path& drawings,
                                     const std::filesystem::path& resources) {
    std::map<int, Tutorial> tutorials = ReadTutorials(drawings);
    // A level whose file can't be read keeps the map from its drawing. A file that is read but
    // doesn't parse is an error.
    for (auto& [level, tutorial] : tutorials) {
        const Result<std::string> text = ReadFile(resources / (LevelPath(level) + ".txt"));
        if (!text)
            continue;
        Result<MapData> map =
            ParseLevel(std::string_view(*text).substr(text->starts_with("\xEF\xBB\xBF") ? 3 : 0));
        if (!map)
            throw DesignError("level {}: {}", level, map.Reason());
        tutorial.map = std::move(*map);
    }
    return tutorials;
}

}  // namespace

// The initialisers use each other, so the members' order in the class matters: paths, then library
// and tutorials, then the briefs made from both.
Workshop::Workshop(std::filesystem::path project)
    : m_drawings(project / "tools/levels/drawings"),
      m_content(project / "content"),
      m_library(Library::Read(m_drawings)),
      m_tutorials(ReadHandMade(m_drawings / "tutorials.txt", m_content / "Resources")),
      m_briefs(WriteBriefs(m_library, m_tutorials)),
      m_ledger(ReadLedger(m_drawings / "ledger.txt")) {
    constexpr int kMostDrafts = 20;
    std::set<Layout> seen;
    for (int level = 1; level <= kLevelCount; ++level) {
        int draft = 0;
        if (IsHandMade(level)) {
            seen.insert(LayoutOf(m_tutorials.at(level).map));
        } else {
            // The insert both tests a layout and claims it. If drafts 0 and 1 are taken and 2 is
            // new, the level starts from 2. After 20 taken drafts the search stops at 20, without
            // testing that one.
            while (draft < kMostDrafts &&
                   !seen.insert(LayoutOf(Compose(m_library, BriefOf(level), draft, 0))).second)
                ++draft;
        }
        m_firstDrafts.push_back(draft);
    }
}

MapData Workshop::Make(int level, const Tuning& tuning) const {
    if (IsHandMade(level))
        return m_tutorials.at(level).map;
    // The tuning's draft is relative: a first draft of 2 and a tuning of 1 compose draft 3. A
    // change to an earlier level can therefore shift this one.
    MapData map =
        Compose(m_library, BriefOf(level), m_firstDrafts[level - 1] + tuning.draft, tuning.pressure);
    map.move = tuning.moves;
    return map;
}

std::vector<MapData> Workshop::MakeAll() const {
    std::vector<MapData> levels;
    for (int level = 1; level <= kLevelCount; ++level)
        levels.push_back(Make(level, TuningOf(level)));
    return levels;
}

Tuning Workshop::TuningOf(int level) const {
    const auto found = m_ledger.find(level);
    return found == m_ledger.end() ? Tuning{} : found->second;
}

bool Workshop::IsTuned(int level) const {
    // The fingerprint is worked out anew from the level as it comes out today, so a changed
    // drawing or win rate makes the level count as untuned.
    return m_ledger.contains(level) && TuningOf(level).fingerprint == Fingerprint(level, TuningOf(level));
}

void Workshop::Record(int level, Tuning tuning) {
    // Make() doesn't read the old fingerprint, so the result depends only on the other values.
    tuning.fingerprint = Fingerprint(level, tuning);
    m_ledger[level] = tuning;
}

int Workshop::Fingerprint(int level, const Tuning& tuning) const {
    constexpr int kPrime = 999'983;
    int hash = 0;
    // Unsigned bytes keep the hash from going negative, and the largest step, 999,982 * 257 + 255,
    // still fits a 32-bit int.
    for (const unsigned char byte :
         fmt::format("{} {}", ToJsonText(Make(level, tuning)), BriefOf(level).winRate))
        hash = (hash * 257 + byte) % kPrime;
    return hash;
}

void Workshop::SaveLedger() const {
    WriteIfChanged(m_drawings / "ledger.txt", LedgerText(m_ledger));
}

void Workshop::Publish(const std::vector<MapData>& levels) const {
    const std::filesystem::path resources = m_content / "Resources";
    // The list must start at level 1 and have no gaps, hand-made levels included, as the position
    // gives the level.
    for (int level = 1; level <= std::ssize(levels); ++level) {
        if (!IsHandMade(level))
            WriteIfChanged(resources / (LevelPath(level) + ".txt"), LevelFileText(levels[level - 1]));
    }
}

void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes) {
    // A file that can't be read, such as one that doesn't exist yet, counts as different and is
    // written.
    if (const Result<std::string> old = ReadFile(file); old && *old == bytes)
        return;
    if (const Result<> written = WriteFileAtomically(file, bytes); !written)
        throw DesignError("{}", written.Reason());
}

}  // namespace hearthside::levels
