#pragma once

#include "engine/widgets/Text.h"
#include "popups/shop/OfferPopup.h"

namespace hearthside {

/// The base of a holiday offer that counts the days to its event's last day of the year. The count is
/// not held at zero, so it goes below once the event is over. An offer without a countdown text has none.
class CountdownOffer : public OfferPopup {
public:
    /// The countdown text is "timeText".
    static void Describe(Schema& schema);

protected:
    explicit CountdownOffer(int endDay = 0) : m_endDay(endDay) {}

    /// For an offer whose template names its countdown text otherwise.
    static void DescribeWithCountdown(Schema& schema, std::string countdown);

    void OnStart() override;
    /// Logs which of the offer's products was bought, and grants it.
    void BuyGoods(const StoreProduct& product) override;
    /// `Grant`, and then the vendor analytics hear at which level the product was bought.
    void GrantAtLevel(const StoreProduct& product, Callback afterReward = {});

    /// Days from today to the event's end.
    virtual int DaysLeft() const;
    /// The log line of a completed purchase names the product as the offer's first or second.
    static int NumberOf(const StoreProduct& product) { return product.id.ends_with('2') ? 2 : 1; }

    /// The text that shows the days left.
    Ref<Text> m_timeText;

private:
    int m_endDay;
};

}  // namespace hearthside
