/*
 * Gives holiday offers a shared countdown, filled in when the popup opens, and a shared way to
 * log, grant and report a purchase. A derived offer can replace either part through `DaysLeft` or
 * `BuyGoods`, and still use `GrantAtLevel` for the payout.
 */
#include "popups/holiday/CountdownOffer.h"

#include "engine/Application.h"
#include "engine/scene/Schema.h"
#include "framework/language/LanguageMgr.h"

namespace hearthside {

void CountdownOffer::Describe(Schema& schema) {
    DescribeWithCountdown(schema, "timeText");
}

void CountdownOffer::DescribeWithCountdown(Schema& schema, std::string countdown) {
    Popup::Describe(schema);
    schema.OptionalField(std::move(countdown), &CountdownOffer::m_timeText);
}

void CountdownOffer::OnStart() {
    Popup::OnStart();
    if (m_timeText)
        m_timeText->SetText(Translate("days_left", std::to_string(DaysLeft())));
}

// An end day of 220 gives 20 on day 200, 0 on day 220 and -1 the day after.
int CountdownOffer::DaysLeft() const {
    return m_endDay - Now().DayOfYear();
}

void CountdownOffer::BuyGoods(const StoreProduct& product) {
    Log("-----内购成功{}:", NumberOf(product));
    // An offer whose purchase goes unreported tells the analytics nothing at all.
    if (product.reporting == Reporting::None)
        Grant(product);
    else
        GrantAtLevel(product);
}

void CountdownOffer::GrantAtLevel(const StoreProduct& product, Callback afterReward) {
    Grant(product, std::move(afterReward));
    ReportLevelOfPurchase(product.id);
}

}  // namespace hearthside
