#include "playtest/MonkeySoak.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::IsEmpty;

/// A short run of the whole game under a monkey, from several starts; the long one is the playtest's
/// `monkeysoak`.
TEST(MonkeySoak, AFewThousandInputsFromManyStartsKeepEveryCountAndPurchase) {
    MonkeySoak soak(5);
    constexpr int kRuns = 6;
    constexpr int kInputs = 400;
    for (int i = 0; i < kRuns; ++i)
        soak.PlayRun(kInputs);
    EXPECT_THAT(soak.Faults(), IsEmpty());
    EXPECT_EQ(soak.Inputs(), kRuns * kInputs);
    EXPECT_GT(soak.Restarts(), kRuns);
}

}  // namespace
}  // namespace hearthside
