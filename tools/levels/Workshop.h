#pragma once

#include "levels/Brief.h"
#include "levels/Ledger.h"
#include "levels/Library.h"
#include "levels/Tutorial.h"

namespace hearthside::levels {

/// All that the levels are made from, read from a checkout of the project, and the way back into it.
class Workshop {
public:
    explicit Workshop(std::filesystem::path project);

    const Brief& BriefOf(int level) const { return m_briefs.at(level - 1); }
    bool IsHandMade(int level) const { return m_tutorials.contains(level); }

    MapData Make(int level, const Tuning& tuning) const;
    /// Every level, as the ledger has it.
    std::vector<MapData> MakeAll() const;

    Tuning TuningOf(int level) const;
    /// Whether the bot has played the level as it now comes out.
    bool IsTuned(int level) const;
    void Record(int level, Tuning tuning);
    void SaveLedger() const;

    /// Writes the level files and the tutorials' assets into the content.
    void Publish(const std::vector<MapData>& levels) const;

private:
    int Fingerprint(int level, const Tuning& tuning) const;

    std::filesystem::path m_drawings;
    std::filesystem::path m_content;
    Library m_library;
    std::map<int, Tutorial> m_tutorials;
    std::vector<Brief> m_briefs;
    Ledger m_ledger;
    /// By level, the first draft whose layout no earlier level has. A tuning's draft counts from it.
    std::vector<int> m_firstDrafts;
};

/// Leaves a file alone that already holds these bytes.
void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);

}  // namespace hearthside::levels
