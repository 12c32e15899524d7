/*
 * Checks calendar arithmetic at its edges and the strictness of date parsing.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace hearthside {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    // 719,162 days lie between the two dates, and 719,162 * 86,400 gives this number.
    EXPECT_EQ(DateTime::Of(1970, 1, 1).Seconds(), 62'135'596'800);
    EXPECT_EQ(DateTime::Of(2024, 12, 31, 23).DayOfYear(), 366);
    // The difference is minus 14 hours, which is cut towards zero and not down to -1.
    EXPECT_EQ(DateTime::Of(2023, 11, 24, 10).DaysSince(DateTime::Of(2023, 11, 25)), 0);
}

TEST(DateTime, ReadsOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2024-03-07T09:05:01")->Text(), "2024-03-07 09:05:01");
    EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime::Of(2024, 2, 29));
    for (const char* text :
         {"", "2023-02-29", "2024-03-07T09", "2024-03-07 24:00:00", "2024-03-07x", "-1-1-1"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

}  // namespace
}  // namespace hearthside
