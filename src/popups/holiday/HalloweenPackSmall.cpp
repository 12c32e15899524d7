#include "engine/Application.h"
#include "framework/core/EventMgr.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/Utils.h"
#include "popups/holiday/CountdownOffer.h"

namespace hearthside {
namespace {

/// The holiday room's small pack, offered by the popup queue as the room's steps are bought. Its
/// event ends with the year.
class HalloweenPackSmall : public CountdownOffer {
public:
    static void Describe(Schema& schema) { DescribeWithCountdown(schema, "dayText"); }

    void OnCloseClick() override {
        PlaySound("button3");
        CloseAndShowNext();
    }

protected:
    int DaysLeft() const override { return -Utils::ContinueTime(Now(), 2024, 1, 1); }

    /// The queue goes on only when the reward has been seen.
    void BuyGoods(const StoreProduct& product) override {
        Log("-----内购成功{}:", NumberOf(product));
        GrantAtLevel(product, [] { Raise(EventType::ON_NEXT_UI); });
        UIManager::Instance().RemoveUIList(this);
    }
};

const Registration<HalloweenPackSmall> kRegistration("HalloweenPackSmall");

}  // namespace
}  // namespace hearthside
