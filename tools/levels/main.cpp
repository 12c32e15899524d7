// Makes the game's levels. docs/levels.md tells how.

#include <iostream>

#include "levels/Audit.h"
#include "levels/Drawing.h"
#include "levels/Tuner.h"
#include "levels/Workshop.h"

namespace hearthside::levels {
namespace {

/// The seeds of the tuning games. The benchmark plays on others.
constexpr std::uint64_t kTuningSeed = 7'000'000;

/// `levels tune FIRST LAST LEDGER`: plays the levels of that range that have changed since they were last
/// tuned, and writes what it settled for into a ledger of their own, to be joined to the drawings' one.
int Tune(int first, int last, const std::filesystem::path& ledgerFile) {
    Workshop workshop(".");
    Tuner tuner(kTuningSeed + static_cast<std::uint64_t>(first));
    Ledger tuned;
    for (int level = first; level <= last; ++level) {
        if (workshop.IsHandMade(level))
            continue;
        if (!workshop.IsTuned(level)) {
            workshop.Record(level, tuner.Tune(workshop, level));
            std::cerr << fmt::format("level {}: {} moves\n", level, workshop.TuningOf(level).moves);
        }
        tuned[level] = workshop.TuningOf(level);
        WriteIfChanged(ledgerFile, LedgerText(tuned));
    }
    return 0;
}

int MakeAll() {
    const Workshop workshop(".");
    const std::vector<MapData> levels = workshop.MakeAll();
    workshop.Publish(levels);
    workshop.SaveLedger();
    const std::vector<std::string> faults = Audit(levels);
    for (const std::string& fault : faults)
        std::cerr << fault << "\n";
    return faults.empty() ? 0 : 2;
}

}  // namespace
}  // namespace hearthside::levels

int main(int argc, char** argv) {
    using namespace hearthside;
    using namespace levels;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.empty())
            return MakeAll();
        if (arguments.size() == 4 && arguments[0] == "tune")
            return Tune(ReadNumber(arguments[1]), ReadNumber(arguments[2]), arguments[3]);
        std::cerr << "usage: levels [tune FIRST LAST LEDGER]\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
