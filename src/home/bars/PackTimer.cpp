/*
 * Runs a countdown from a start time and a length held in the save. Init decides whether there is
 * anything to count, then a repeating tick works out the time left from the clock until EndOffer
 * marks the save and hides the node. Both the tick and the pulse are held as handles, so that a
 * new Init or the end of the offer can stop them.
 */
#include "home/bars/PackTimer.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/language/TimeText.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"

namespace hearthside {
namespace {

const Registration<PackTimer> kRegistration("PackTimer");

/// What `packTime` holds while no offer runs.
constexpr std::int64_t kNoOffer = -1;

// The limits are strict, so exactly 3600 seconds reads "60:00" and exactly one day is still given
// in hours; 90000 seconds is one day and one hour.
std::string RemainingText(std::int64_t seconds) {
    constexpr std::int64_t kHour = 3600;
    constexpr std::int64_t kDay = 86400;
    if (seconds > kDay)
        return DaysHoursText(seconds / kDay, seconds % kDay / kHour);
    if (seconds > kHour)
        return HoursMinutesText(seconds / kHour, seconds % kHour / 60);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void PackTimer::Describe(Schema& schema) {
    schema.Field("timeTxt", &PackTimer::m_timeTxt);
    schema.Field("icon", &PackTimer::m_icon);
    schema.Field("iconSps", &PackTimer::m_iconSps);
    schema.Field("isIcon", &PackTimer::isIcon);
    schema.Handler("OnClick", &PackTimer::OnClick);
}

void PackTimer::OnStart() {
    // Must come before Init, which measures the offer against this length.
    COUNT_TIME = Single().packCountTime;
    Init();
}

void PackTimer::Init() {
    m_packId = static_cast<PackId>(Single().packId);
    m_tick.Cancel();
    m_seq.Cancel();
    // A pulse cancelled midway can leave the node enlarged, so the scale is put back.
    GetNode().scale = Vec2{1};
    const std::int64_t start = Single().packTime;
    if (start == 0 || start == kNoOffer) {
        GetNode().SetActive(false);
        return;
    }
    const std::int64_t elapsed = Now().Seconds() - start;
    // A negative elapsed time means the clock stands before the saved start.
    if (elapsed < 0 || elapsed >= COUNT_TIME)
        return EndOffer();

    GetNode().SetActive(true);
    // An id beyond the pictures keeps the current one; a negative id turns into a huge index and
    // is refused too.
    if (const auto index = static_cast<std::size_t>(m_packId); m_icon && index < m_iconSps.size())
        m_icon->sprite = m_iconSps[index];
    totalTime = static_cast<int>(COUNT_TIME - elapsed);
    m_timeTxt->SetText(RemainingText(totalTime));
    m_tick = Every(0, 1, [this] { Timer(); });
    if (isIcon)
        m_seq = Play(Sequence(ScaleTo(this, Vec2{1.04F, 1.04F}, 0.6), ScaleTo(this, Vec2{1}, 0.6)).Looped());
}

void PackTimer::SetCountTime(int countTime) {
    COUNT_TIME = countTime;
    Single().packCountTime = countTime;
}

void PackTimer::Timer() {
    // Taken afresh from the clock, not counted down by one, so late or skipped ticks add no error.
    totalTime = static_cast<int>(COUNT_TIME - (Now().Seconds() - Single().packTime));
    if (totalTime <= 0)
        return EndOffer();
    m_timeTxt->SetText(RemainingText(totalTime));
}

void PackTimer::EndOffer() {
    m_tick.Cancel();
    m_seq.Cancel();
    // With this mark in the save, the next Init hides the badge at once.
    Single().packTime = kNoOffer;
    RequestSave();
    GetNode().SetActive(false);
}

void PackTimer::OnClick() {
    PlaySound("showpack");
    if (const std::string_view path = PackTemplate(m_packId); !path.empty())
        Instantiate(path, GetNode().Ancestor(2));
}

}  // namespace hearthside
