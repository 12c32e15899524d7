#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hearthside {

/// A reading of a wall clock, without a time zone: ticks of 100 ns since 0001-01-01 00:00.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kSecondsPerDay = 86'400;

    std::int64_t ticks = 0;

    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "2024-03-07", "2024-03-07T09:05:01" or the same with a blank for the "T".
    static std::optional<DateTime> Parse(std::string_view text);

    /// Whole seconds since 0001-01-01, the form in which the save keeps most times.
    std::int64_t Seconds() const { return ticks / kTicksPerSecond; }
    std::chrono::year_month_day Date() const;
    /// From 1.
    int DayOfYear() const;
    /// "2024-03-07 09:05:01".
    std::string Text() const;

    DateTime Plus(double seconds) const;
    /// Whole seconds from `earlier` to this, the fraction dropped toward zero.
    std::int64_t SecondsSince(DateTime earlier) const { return (ticks - earlier.ticks) / kTicksPerSecond; }
    /// Whole days from `earlier` to this, the fraction dropped toward zero.
    int DaysSince(DateTime earlier) const { return static_cast<int>(SecondsSince(earlier) / kSecondsPerDay); }

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace hearthside
