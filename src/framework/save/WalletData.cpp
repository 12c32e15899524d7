/*
 * Ties the wallet's members to the names they are stored under, for the record code to go through
 * in this order.
 */
#include "framework/save/WalletData.h"

namespace hearthside {

// A new member needs a line here too; the defaulted comparison picks it up by itself, this table
// doesn't.
Record WalletData::Describe() {
    return {"WalletData",
            {
                {"gold", &WalletData::gold},
                {"diamond", &WalletData::diamond},
                {"energy", &WalletData::energy},
                {"gameLevel", &WalletData::gameLevel},
                {"toolNums", &WalletData::toolNums},
                {"removeAds", &WalletData::removeAds},
                {"festivalGold", &WalletData::festivalGold},
                {"minigardenMilk", &WalletData::minigardenMilk},
                {"milkreawd", &WalletData::milkreawd, {.asArray = true, .nullWhenEmpty = true}},
                {"ismilkPackShow", &WalletData::ismilkPackShow},
                {"this_level_lose_num", &WalletData::this_level_lose_num},
            }};
}

}  // namespace hearthside
