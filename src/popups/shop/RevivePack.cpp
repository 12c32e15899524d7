/*
 * Sells a second chance and tells its opener how the popup ended: through `onBought` after a
 * purchase, or through `onClosed` when the player closes it.
 */
#include "popups/shop/RevivePack.h"

#include "engine/core/Log.h"
#include "services/analytics/TalloSdk.h"

namespace hearthside {
namespace {

const Registration<RevivePack> kRegistration("RevivePack");

}  // namespace

void RevivePack::Init(Callback onBought, Callback onClosed) {
    m_callBack = std::move(onBought);
    m_closeCallBack = std::move(onClosed);
}

void RevivePack::OnCloseClick() {
    Popup::OnCloseClick();
    if (m_closeCallBack)
        m_closeCallBack();
}

void RevivePack::BuyGoods(const StoreProduct& product) {
    Log("-----内购成功:");
    Grant(product);
}

// `Grant` calls this with the reward popup already open, so `onBought` does not wait for the
// player to close that popup.
void RevivePack::OnGranted() {
    TalloSdk::Instance().SetReviveEvent("second chance");
    if (m_callBack)
        m_callBack();
}

}  // namespace hearthside
