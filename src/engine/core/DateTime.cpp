/*
 * Converts between calendar dates, text and ticks by counting days from the first day of year 1.
 * Parse checks each field before it calls Of, which takes its numbers as they come.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>

#include <fmt/format.h>

namespace hearthside {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay{chrono::year{1} / 1 / 1};

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = (chrono::sys_days{chrono::year{year} / month / day} - kFirstDay).count();
    return {(days * kSecondsPerDay + hour * 3600 + minute * 60 + second) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int length = 0;
    // The first %n stores the length of the date and the second, reached only after a full time,
    // replaces it. "2024-03-07T09:05" stops at 10 of its 16 characters and is refused below, as is
    // trailing text.
    std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u%n%*1[T ]%2u:%2u:%2u%n", &year, &month, &day, &length,
                &hour, &minute, &second, &length);
    // ok() turns down days that the month lacks, such as 30 February, and a month or day of 0.
    const bool isDate =
        year > 0 && year <= 9999 && month <= 12 && day <= 31 && (chrono::year(year) / month / day).ok();
    if (length != std::ssize(text) || !isDate || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return Of(year, month, day, hour, minute, second);
}

chrono::year_month_day DateTime::Date() const {
    return kFirstDay + chrono::days{Seconds() / kSecondsPerDay};
}

int DateTime::DayOfYear() const {
    // Counts from 1 January of the same year, so that day itself gives 1.
    return 1 + DaysSince(Of(static_cast<int>(Date().year()), 1, 1));
}

std::string DateTime::Text() const {
    const auto date = Date();
    const auto second = Seconds() % kSecondsPerDay;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), second / 3600,
                       second / 60 % 60, second % 60);
}

DateTime DateTime::Plus(double seconds) const {
    // Rounds to the nearest tick; negative seconds go back in time.
    return {ticks + std::llround(seconds * kTicksPerSecond)};
}

}  // namespace hearthside
