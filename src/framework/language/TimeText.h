#pragma once

#include <cstdint>
#include <string>

namespace hearthside {

/// Lengths of time in the player's language, with its own units: in English "30min", "2h",
/// "02d 05h" and "05h 30m".
std::string MinutesText(std::int64_t minutes);
std::string HoursText(double hours);
/// A length given in hours, as whole minutes below an hour and as hours from one: "30min", "1h".
std::string DurationText(double hours);
/// Days and hours, or hours and minutes, each of two digits: a countdown's long forms.
std::string DaysHoursText(std::int64_t days, std::int64_t hours);
std::string HoursMinutesText(std::int64_t hours, std::int64_t minutes);

}  // namespace hearthside
