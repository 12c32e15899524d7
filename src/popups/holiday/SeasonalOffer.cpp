/*
 * Shows how many days of an event are left and grants what is bought. OnStart runs the base
 * popup's start first, then writes the countdown once.
 */
#include "popups/holiday/SeasonalOffer.h"

#include "engine/Application.h"
#include "engine/core/Log.h"

namespace hearthside {
namespace {

const Registration<SeasonalOffer> kRegistration("SeasonalOffer");

}  // namespace

void SeasonalOffer::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.OptionalField("endDay", &SeasonalOffer::m_endDay);
    schema.OptionalField("dayText", &SeasonalOffer::m_dayText);
    schema.OptionalField("second", &SeasonalOffer::m_second);
}

void SeasonalOffer::OnStart() {
    OfferPopup::OnStart();
    WriteCountdown();
}

void SeasonalOffer::WriteCountdown() const {
    // The text is optional, so a template without it shows no countdown.
    if (m_dayText)
        m_dayText->SetText(fmt::format("{} Days", DaysLeft()));
}

int SeasonalOffer::DaysLeft() const {
    // With an end day of 135, day 130 gives 5.
    return m_endDay - Now().DayOfYear();
}

int SeasonalOffer::NumberOf(const StoreProduct& product) const {
    // An empty second id means a single product, which counts as number 1.
    return !m_second.id.empty() && m_second.id == product.id ? 2 : 1;
}

void SeasonalOffer::BuyGoods(const StoreProduct& product) {
    Log("-----内购成功{}:", NumberOf(product));
    Grant(product);
}

}  // namespace hearthside
