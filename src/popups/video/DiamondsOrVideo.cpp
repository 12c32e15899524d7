/*
 * Takes a price out of the wallet, saves and announces the change, or opens the shop and leaves
 * the balance as it was.
 */
#include "popups/video/DiamondsOrVideo.h"

#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"

namespace hearthside {

bool DiamondsOrVideo::TryToPay(int price) {
    // A balance equal to the price is enough: 100 diamonds pay a price of 100 and leave 0.
    if (Wallet().diamond < price) {
        OpenBeside("Prefabs/ShopLayer");
        return false;
    }
    Wallet().diamond -= price;
    RequestSave();
    Raise(EventType::ON_DIAMOND_CHANGED);
    return true;
}

}  // namespace hearthside
