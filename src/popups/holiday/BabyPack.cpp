#include "popups/holiday/CountdownOffer.h"

namespace hearthside {
namespace {

constexpr int kEndDay = 220;

/// The children's day offer: festival coins and help, in two sizes.
class BabyPack : public CountdownOffer {
public:
    BabyPack() : CountdownOffer(kEndDay) {}
};

const Registration<BabyPack> kRegistration("BabyPack");

}  // namespace
}  // namespace hearthside
