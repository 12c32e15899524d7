/*
 * Sells one timed pack and keeps the queue of popups moving. Closing it unbought goes straight on
 * to the next popup, while a purchase takes this screen off the UI list and leaves the next one to
 * an event raised after the reward popup closes.
 */
#include "popups/shop/PackLayer.h"

#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "popups/HomeScreen.h"

namespace hearthside {
namespace {

const Registration<PackLayer> kRegistration("PackLayer");

}  // namespace

std::string_view PackTemplate(PackId pack) {
    switch (pack) {
    case PackId::Epic: return "PackSell/EpicPack";
    case PackId::Lucky: return "PackSell/LuckyPack";
    case PackId::Value: return "PackSell/ValuePack";
    case PackId::Warm: return "PackSell/WarmPack";
    case PackId::Merry: return "PackSell/MerryPack";
    }
    // Reached by a number outside the enum, since the switch has no default.
    return {};
}

void PackLayer::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Choice("packIndex", &PackLayer::m_packIndex, {"epic", "lucky", "value", "warm", "merry"});
}

void PackLayer::OnCloseClick() {
    PlaySound("button3");
    CloseAndShowNext();
}

void PackLayer::BuyGoods(const StoreProduct& product) {
    Log("-----内购成功:");
    // The queue goes on only when the reward has been seen.
    UIManager::Instance().RemoveUIList(this);
    // The callback captures nothing, because this screen is gone when it runs.
    Grant(product, [] { Raise(EventType::ON_NEXT_UI); });
    if (const auto home = HomeScreen::Current())
        home->EndTimedOffer();
    // The counters go by the popup's own pack, not by the product that was bought.
    if (m_packIndex == PackId::Warm)
        ++Single().warnParkBuyCount;
    if (m_packIndex == PackId::Lucky)
        ++Single().luckyParkBuyCount;
}

}  // namespace hearthside
