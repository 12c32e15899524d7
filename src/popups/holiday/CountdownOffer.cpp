#include "popups/holiday/CountdownOffer.h"

#include "engine/Application.h"
#include "engine/scene/Schema.h"

namespace hearthside {

void CountdownOffer::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("timeText", &CountdownOffer::m_timeText);
}

void CountdownOffer::OnStart() {
    Popup::OnStart();
    m_timeText->SetText(fmt::format("{} Days", m_endDay - Now().DayOfYear()));
}

void CountdownOffer::BuyGoods(const StoreProduct& product) {
    Log("{}", product.id.ends_with('2') ? "-----内购成功2:" : "-----内购成功1:");
    Grant(product);
}

}  // namespace hearthside
