/*
 * Completes the sale of the gold pass and gives the page it was opened from back on leaving. A
 * purchase is recorded and a save requested before the event goes out, so listeners find the pass
 * already owned.
 */
#include "popups/season/BuyGoldPass.h"

#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "services/analytics/SocialEvents.h"
#include "services/analytics/TalloSdk.h"

namespace hearthside {
namespace {

const Registration<BuyGoldPass> kRegistration("BuyGoldPass");

constexpr float kPrice = 5.99F;

}  // namespace

void BuyGoldPass::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Handler("OnClose", &BuyGoldPass::OnClose);
}

void BuyGoldPass::OnClose() {
    ShowPreObj();
    PlaySound("button3");
    Close();
}

/// The pass unlocks the paid rewards and raises the lives to their larger maximum at once.
void BuyGoldPass::BuyGoods(const StoreProduct& product) {
    TalloSdk::Instance().SetPurchasingEvent(product.id, kPrice);
    SocialEvents::LogPurchase(kPrice);
    Single().buyGoldPass = true;
    SaveManager::Instance().Max_Life = Lives::kMaxWithGoldPass;
    // Fills the lives up to the new maximum instead of adding to them.
    Wallet().energy = Lives::kMaxWithGoldPass;
    TalloSdk::Instance().GetLifeEvent("goldpass");
    RequestSave();
    // The earlier page is shown again before the event is raised, on which it may close itself.
    ShowPreObj();
    Close();
    Raise(EventType::ON_BUY_GOLDPASS);
    PlaySound("ui_purchase");
    Node& parent = GetNode().Parent();
    // The effects hang outside this page, so closing it does not take them along.
    Instantiate("Prefabs/giftBox", parent.Parent())->DestroyAfter(2);
    Instantiate("Season/ActiveGoldPass", parent);
}

}  // namespace hearthside
