#include "popups/holiday/CountdownOffer.h"

namespace hearthside {
namespace {

constexpr int kEndDay = 320;

/// The thanksgiving offer: one bundle of festival coins and help.
class ThankPack : public CountdownOffer {
public:
    ThankPack() : CountdownOffer(kEndDay) {}
};

const Registration<ThankPack> kRegistration("ThankPack");

}  // namespace
}  // namespace hearthside
