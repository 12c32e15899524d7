/*
 * Draws the state of the calendar's cards. On start each card gets its day number and reward; the
 * calendar then ticks the claimed days and may light one as waiting. Lighting a day remembers its
 * number and the card's former picture, and claiming uses both to put the card back before ticking
 * it. So `WillRewarding` has to come before `ClaimToday`: until then the remembered day is 0,
 * which has no card, and a claim draws nothing.
 */
#include "popups/daily/DailyDays.h"

#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageMgr.h"
#include "popups/daily/DailyRewards.h"
#include "popups/reward/RewardRow.h"

namespace hearthside {
namespace {

constexpr int kLastDay = DailyRewards::kCycleDays;

const Registration<DailyDays> kRegistration("DailyDays");

// In a cycle of 8, day 8 gets `last`, day 7 `lastButOne` and days 1 to 6 `usual`.
const Sprite& ForDay(int day, const Sprite& usual, const Sprite& lastButOne, const Sprite& last) {
    return day == kLastDay ? last : day == kLastDay - 1 ? lastButOne : usual;
}

}  // namespace

void DailyDays::Describe(Schema& schema) {
    schema.Field("dayItems", &DailyDays::m_dayItems);
    schema.Field("obj_grey", &DailyDays::m_objGrey);
    schema.Field("grey7", &DailyDays::m_grey7);
    schema.Field("grey8", &DailyDays::m_grey8);
    schema.Field("bgSp2", &DailyDays::m_bgSp2);
    schema.Field("bgSp7", &DailyDays::m_bgSp7);
    schema.Field("bgSp8", &DailyDays::m_bgSp8);
}

void DailyDays::OnStart() {
    // `Card` gives null past the end of the list, which is what ends the loop.
    for (int day = 1; const Ref<Node> card = Card(day); ++day) {
        card->Get<Text>("day")->SetText(Translate("daily_day", std::to_string(day)));
        card->Get<RewardRow>("reward")->Show(DailyRewards::OfDay(day));
    }
}

void DailyDays::WillRewarding(int day) {
    const Ref<Node> card = Card(day);
    if (!card)
        return;
    m_today = day;
    // Has to be read before the next line replaces the picture, or `ClaimToday` would have nothing
    // to restore.
    m_curDayBgSp = card->Get<Image>()->sprite;
    card->Get<Image>()->SetSpriteAtOwnSize(ForDay(day, m_bgSp2, m_bgSp7, m_bgSp8));
    const Ref<Node> glow = card->Find("guang");
    glow->SetActive(true);
    Play(Sequence(FadeTo(glow, 0.2F, 0.5), FadeTo(glow, 1, 0.5), Wait(0.4)).Looped());
}

void DailyDays::AddTick(int day) {
    const Ref<Node> card = Card(day);
    if (!card)
        return;
    const Ref<Node> mark = m_objGrey->CloneUnder(*card);
    mark->SetLocalPosition({0, 0});
    mark->Get<Image>()->SetSpriteAtOwnSize(ForDay(day, m_objGrey->Get<Image>()->sprite, m_grey7, m_grey8));
    // The copy is switched on explicitly, so the template itself may stay hidden.
    mark->SetActive(true);
}

void DailyDays::ClaimToday() {
    const Ref<Node> card = Card(m_today);
    if (!card)
        return;
    card->Get<Image>()->SetSpriteAtOwnSize(m_curDayBgSp);
    SetActive(card->Find("guang"), false);
    AddTick(m_today);
    Instantiate("lizi/sockets", card)->DestroyAfter(0.6);
}

Ref<Node> DailyDays::Card(int day) const {
    return day >= 1 && day <= std::ssize(m_dayItems) ? m_dayItems[day - 1] : nullptr;
}

}  // namespace hearthside
