#pragma once

#include "engine/widgets/Text.h"
#include "popups/shop/OfferPopup.h"

namespace hearthside {

/// The base of a holiday offer that counts the days to its event's last day of the year. The count is
/// not held at zero, so it goes below once the event is over.
class CountdownOffer : public OfferPopup {
public:
    static void Describe(Schema& schema);

protected:
    explicit CountdownOffer(int endDay) : m_endDay(endDay) {}

    void OnStart() override;
    /// Logs which of the offer's products was bought, and grants it.
    void BuyGoods(const StoreProduct& product) override;

    /// The text that shows the days left.
    Ref<Text> m_timeText;

private:
    int m_endDay;
};

}  // namespace hearthside
