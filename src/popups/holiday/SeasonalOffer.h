#pragma once

#include "engine/widgets/Text.h"
#include "popups/shop/OfferPopup.h"

namespace hearthside {

/// The base of an offer of a calendar event. It counts the days to the event's end, and its template's
/// buy buttons sell one or two products, each of which it grants through the reward popup. Offers that
/// differ only in their days and products are this class under another name.
class SeasonalOffer : public OfferPopup {
public:
    static void Describe(Schema& schema);

protected:
    void OnStart() override;
    void BuyGoods(const StoreProduct& product) override;

    /// The log line of a completed purchase names the product as the offer's first or second.
    int NumberOf(const StoreProduct& product) const;
    /// Days from today to the event's end, by day of year; negative once it is over.
    virtual int DaysLeft() const;
    void WriteCountdown() const;

private:
    /// The day of the year on which the event ends, shown when there is a text for it.
    int m_endDay = 0;
    Ref<Text> m_dayText;
    /// Tells the second product from the first.
    StoreProduct m_second;
};

}  // namespace hearthside
