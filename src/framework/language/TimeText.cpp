/*
 * Formats lengths of time through the language table, so that units and their order come from the
 * translation. `DurationLabel` puts the same texts on a label and rewrites it when the language
 * changes.
 */
#include "framework/language/TimeText.h"

#include <cmath>

#include "engine/scene/Schema.h"
#include "engine/widgets/Text.h"
#include "framework/core/EventMgr.h"
#include "framework/language/LanguageMgr.h"

namespace hearthside {
namespace {

constexpr double kMinutesPerHour = 60;

// Pads but never cuts: 5 gives "05" and 123 stays "123".
std::string TwoDigits(std::int64_t number) {
    return fmt::format("{:02}", number);
}

/// Shows a length of time in the player's language, and follows a change of language. In a template,
/// `minutes="30"` reads "30min" and `minutes="120"` "2h".
class DurationLabel : public Component {
public:
    static void Describe(Schema& schema) { schema.KeyField("minutes", &DurationLabel::m_minutes); }

protected:
    void OnBound() override {
        ChangeLanguage();
        Listen(EventType::ON_CHANGE_LANGUAGE, this, &DurationLabel::ChangeLanguage);
    }

private:
    // The constant is a double, so 30 minutes become 0.5 hours; an integer division would give 0.
    void ChangeLanguage() { GetNode().Get<Text>()->SetText(DurationText(m_minutes / kMinutesPerHour)); }

    int m_minutes = 0;
};

const Registration<DurationLabel> kRegistration("DurationLabel");

}  // namespace

std::string MinutesText(std::int64_t minutes) {
    return Translate("time_minutes", std::to_string(minutes));
}

std::string HoursText(double hours) {
    // A fraction is kept: 90 minutes arrive as 1.5 and read "1.5" before the unit.
    return Translate("time_hours", fmt::format("{}", hours));
}

std::string DurationText(double hours) {
    // Half an hour becomes 30 minutes, rounded to the nearest whole one; exactly 1 already counts
    // as hours.
    if (hours < 1)
        return MinutesText(std::llround(hours * kMinutesPerHour));
    return HoursText(hours);
}

std::string DaysHoursText(std::int64_t days, std::int64_t hours) {
    return Translate("time_days_hours", {TwoDigits(days), TwoDigits(hours)});
}

std::string HoursMinutesText(std::int64_t hours, std::int64_t minutes) {
    return Translate("time_hours_minutes", {TwoDigits(hours), TwoDigits(minutes)});
}

}  // namespace hearthside
