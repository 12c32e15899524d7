#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace hearthside::levels {

/// What the bot's games settled for a level.
struct Tuning {
    int draft = 0;
    int pressure = 3;
    int moves = 25;
    /// Of the level that was played, so that one that has changed since is played again.
    int fingerprint = 0;
};

/// The tunings by level. It is kept beside the drawings: from the two, the level files follow without a game.
using Ledger = std::map<int, Tuning>;

Ledger ReadLedger(const std::filesystem::path& file);
std::string LedgerText(const Ledger& ledger);

}  // namespace hearthside::levels
