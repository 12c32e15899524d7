#pragma once

#include <array>
#include <string_view>

/// The settings that hold the ad unit ids, each list in the order in which its units are tried.
namespace hearthside::SDKApiConfig {

inline constexpr std::array<std::string_view, 3> AndroidRewardedAdIDs{"rewardedAdUnit1", "rewardedAdUnit2",
                                                                      "rewardedAdUnit3"};
inline constexpr std::array<std::string_view, 2> AndroidInterstitialAdIDs{"interstitialAdUnit1",
                                                                          "interstitialAdUnit2"};
inline constexpr std::string_view AD_UNIT_ID = "appOpenAdUnit";

}  // namespace hearthside::SDKApiConfig
