#pragma once

#include <array>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/save/WalletData.h"

namespace hearthside {

/// What is fixed about the booster or tool in one slot of `WalletData::toolNums`.
struct ToolSlot {
    int unlockLevel;
    /// In diamonds.
    int priceOfOne;
    int priceOfThree;
};

/// The boosters, which are chosen before a level, come first; the tools of the tool bar follow.
inline constexpr int kBoosterCount = 3;
inline constexpr int kToolCount = WalletData::kToolSlots - kBoosterCount;

inline constexpr std::array<ToolSlot, WalletData::kToolSlots> kToolSlots{{
    {14, 80, 180},   // two bombs
    {18, 60, 150},   // two rockets
    {22, 70, 170},   // rainbow
    {12, 50, 125},   // hammer
    {24, 90, 230},   // cross drill
    {27, 100, 250},  // bomb
    {32, 35, 90},    // pinwheel
}};

/// The entries of a list of corner badges, `addSp`.
enum ToolBadge { kNoneOwnedBadge, kCountBadge, kChosenBadge };

/// Shows on the corner of a button how many are owned, or a plus when none is.
void ShowToolCount(int count, Image& badge, Text& label, const std::vector<Sprite>& addSp);

std::string ToolTitle(int slot);
std::string ToolDetail(int slot);

}  // namespace hearthside
