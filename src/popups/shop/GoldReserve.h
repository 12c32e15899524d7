#pragma once

#include <string_view>

/// The diamonds that won levels put by, and that a purchase cashes in.
namespace hearthside::GoldReserve {

/// The reserve is kept in the preferences, not in the save.
inline constexpr std::string_view kPreference = "Reserve_total";
inline constexpr int kCapacity = 500;
inline constexpr int kLeastToBuy = 300;

}  // namespace hearthside::GoldReserve
