#pragma once

#include <cstdint>
#include <string>

/// The ranges in which the in-house analytics reports amounts. The service knows them by these labels,
/// also where a label and its bounds disagree.
namespace hearthside::Buckets {

std::string GetStringCoinData(int gold);
std::string GetMoney(int diamonds);
std::string GetStrongBoxMoney(int reserve);
std::string GetTimeIntervalOfString(std::int64_t seconds);

}  // namespace hearthside::Buckets
