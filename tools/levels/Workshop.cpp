#include "levels/Workshop.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/records/Json.h"
#include "framework/level/LevelFile.h"
#include "levels/Composer.h"
#include "levels/Curriculum.h"

namespace hearthside::levels {

Workshop::Workshop(std::filesystem::path project)
    : m_drawings(project / "tools/levels/drawings"),
      m_content(project / "content"),
      m_library(Library::Read(m_drawings)),
      m_tutorials(ReadTutorials(m_drawings / "tutorials.txt")),
      m_briefs(WriteBriefs(m_library, m_tutorials)),
      m_ledger(ReadLedger(m_drawings / "ledger.txt")) {}

MapData Workshop::Make(int level, const Tuning& tuning) const {
    MapData map = IsHandMade(level) ? m_tutorials.at(level).map
                                    : Compose(m_library, BriefOf(level), tuning.draft, tuning.pressure);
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
    return m_ledger.contains(level) && TuningOf(level).fingerprint == Fingerprint(level, TuningOf(level));
}

void Workshop::Record(int level, Tuning tuning) {
    tuning.fingerprint = Fingerprint(level, tuning);
    m_ledger[level] = tuning;
}

int Workshop::Fingerprint(int level, const Tuning& tuning) const {
    constexpr int kPrime = 999'983;
    int hash = 0;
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
    for (int level = 1; const MapData& map : levels)
        WriteIfChanged(resources / (LevelPath(level++) + ".txt"), LevelFileText(map));

    // A step's own text is what a language without a translation shows.
    const Json english = Json::parse(ReadSource(m_content / "languages/en/tutorial.json"));
    for (const auto& [level, tutorial] : m_tutorials) {
        GuideConfig guide = tutorial.guide;
        for (GuideStep& step : guide.stepList)
            step.guideText = english.at(fmt::format("guide level{}_{}", level, step.step));
        WriteIfChanged(resources / fmt::format("m3game/guide/level{}.json", level), ToJsonText(guide) + "\n");
    }
}

void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes) {
    if (const Result<std::string> old = ReadFile(file); old && *old == bytes)
        return;
    if (const Result<> written = WriteFileAtomically(file, bytes); !written)
        throw DesignError("{}", written.Reason());
}

}  // namespace hearthside::levels
