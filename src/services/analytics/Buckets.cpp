/*
 * Turns an amount into the label of its range by walking a table of upper bounds. The public
 * functions differ in their tables and in the label for whatever lies beyond the last bound.
 */
#include "services/analytics/Buckets.h"

#include <initializer_list>

namespace hearthside::Buckets {
namespace {

struct Bucket {
    std::int64_t below;
    const char* label;
};

// The first bound above the amount wins, so a table must be in ascending order. Bounds are
// exclusive: 3000 coins are not below 3000 and get "3001~6000". A negative amount gets the first
// label.
std::string LabelOf(std::int64_t amount, std::initializer_list<Bucket> buckets, const char* beyond) {
    for (const Bucket& bucket : buckets) {
        if (amount < bucket.below)
            return bucket.label;
    }
    return beyond;
}

}  // namespace

std::string GetStringCoinData(int gold) {
    return LabelOf(gold,
                   {{3000, "0~3000"},
                    {6000, "3001~6000"},
                    {10000, "6001~10000"},
                    {15000, "10001~15000"},
                    {20000, "15001~20000"},
                    {30000, "20001~30000"}},
                   ">30000");
}

std::string GetMoney(int diamonds) {
    return LabelOf(diamonds,
                   {{200, "0~200"},
                    {500, "201~500"},
                    {1000, "501~1000"},
                    {5000, "3001~5000"},
                    {7000, "5001~7000"},
                    {10000, "7001~10000"}},
                   ">10001");
}

std::string GetStrongBoxMoney(int reserve) {
    return LabelOf(reserve, {{100, "0~100"}, {200, "101~200"}, {300, "201~300"}, {400, "301~400"}},
                   "401~500");
}

// The bounds are in whole seconds: 30 is below 31 and gives "0~30s", while 90 already gives
// "90~180s".
std::string GetTimeIntervalOfString(std::int64_t seconds) {
    return LabelOf(seconds, {{31, "0~30s"}, {90, "30~90s"}, {180, "90~180s"}}, ">180s");
}

}  // namespace hearthside::Buckets
