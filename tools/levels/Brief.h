#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "levels/Feature.h"

namespace hearthside::levels {

constexpr int kLevelCount = 2015;
/// Up to here a player should hardly ever lose.
constexpr int kLastGentleLevel = 20;

/// What a level is to be about. Briefs are written for the whole game at once, so that each level can then be
/// drafted and tuned by itself and still differ from its neighbours.
struct Brief {
    int level = 0;
    Difficulty difficulty = Difficulty::Normal;
    /// The share of its games that the bot should win.
    double winRate = 0;
    std::vector<Goal> goals;
    /// What the level can't do without, the most important first.
    std::vector<Feature> features;
    /// What a draft adds if it has room.
    std::optional<Feature> extra;
    /// Indexes into the library, the preferred one first. No neighbour has any of them.
    std::vector<int> shapes;
};

/// A generator of its own for each use of the seed, so that changing one level leaves the others alone.
inline Random RandomFor(int level, int purpose) {
    constexpr std::uint64_t kSeed = 0x4865'6172'7468;
    return Random(Random(kSeed ^ (static_cast<std::uint64_t>(level) << 20) ^ purpose).Next());
}

inline bool Chance(Random& random, int percent) {
    return random.Below(100) < percent;
}

template <class Item>
void Shuffle(Random& random, std::vector<Item>& items) {
    for (int left = std::ssize(items); left > 1; --left)
        std::swap(items[left - 1], items[random.Below(left)]);
}

}  // namespace hearthside::levels
