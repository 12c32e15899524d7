/*
 * Builds a new player's records and names the three parts of a save for the record system.
 * Progress is not set here, so it keeps its own defaults.
 */
#include "framework/save/SaveData.h"

namespace hearthside {

SaveData SaveData::FirstRun(DateTime now) {
    return {.walletData =
                {.gold = 500, .diamond = 300, .energy = 5, .gameLevel = 1, .toolNums = {3, 3, 3, 3, 3, 3, 3}},
            .singleData = SingleData::StartingAt(now)};
}

Record SaveData::Describe() {
    return {"SaveData",
            {
                {"walletData", &SaveData::walletData},
                {"singleData", &SaveData::singleData},
                {"gameProgress", &SaveData::gameProgress},
            }};
}

}  // namespace hearthside
