/*
 * Drives purchases and a photo share through the running game, with settings that slow the store
 * down or make it refuse. Purchases report into a list of granted ids, which the tests compare
 * after the sheet has been answered. Sharing answers through a callback, so its test waits for
 * that before it looks at the result.
 */
#include "ServicesTest.h"
#include "services/share/PhotoShare.h"
#include "services/store/Store.h"

namespace hearthside {
namespace {

class StoreTest : public ServicesTest {
protected:
    /// From a screen that would be gone in a moment, were the game not standing still.
    void Buy() {
        Node& screen = Canvas().AddChild("shop");
        screen.DestroyAfter(0.001);
        Store::Buy(screen, {"second1", 1.99F},
                   [this](const Product& product) { granted.push_back(product.id); });
        Wait(1);
    }

    // Collects over a whole test, so an id granted twice shows up as two entries.
    std::vector<std::string> granted;
};

TEST_F(StoreTest, ASlowPurchaseIsGrantedOnceWhateverIsTappedMeanwhile) {
    StartWith({{"store.delay", "5"}});
    Buy();
    EXPECT_THAT(Texts(), Contains("$1.99"));
    EXPECT_THAT(Overflows(), IsEmpty());
    for (const char* button : {"buy", "buy", "close"})
        Tap(button);
    EXPECT_THAT(granted, IsEmpty());
    Wait(12);
    EXPECT_THAT(granted, ElementsAre("second1"));
    EXPECT_FALSE(App().IsTimeHeld());
}

TEST_F(StoreTest, ACancelledOrDeclinedPurchaseGrantsNothing) {
    StartWith({{"store.fail", "purchase"}});
    Buy();
    Tap("close");
    EXPECT_FALSE(App().IsTimeHeld());
    // The first sheet was closed unconfirmed; this one is confirmed and then refused by the
    // setting.
    Buy();
    ConfirmPurchase();
    EXPECT_THAT(granted, IsEmpty());
    EXPECT_THAT(ReportNames("store"), IsEmpty());
}

using ShareTest = ServicesTest;

TEST_F(ShareTest, CopiesThePictureAndAnswersEvenWhenItCannot) {
    StartWith();
    const auto share = [this] {
        std::optional<std::string> answer;
        PhotoShare::sharePhoto(Scene(), "Screenshot.png",
                               [&](const std::string& result) { answer = result; });
        // The callback writes to a local variable, so the lambda must not return before it has
        // run.
        WaitUntil([&] { return answer.has_value(); });
        return *answer;
    };
    EXPECT_NE(share(), "success");
    ASSERT_TRUE(WriteFileAtomically(DataFolder() / "Screenshot.png", "pixels"));
    EXPECT_EQ(share(), "success");
    EXPECT_EQ(*ReadFile(std::filesystem::directory_iterator(DataFolder() / "Pictures")->path()), "pixels");
}

}  // namespace
}  // namespace hearthside
