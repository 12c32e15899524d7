/*
 * Sells through a sheet. Refusing it fails with "cancelled", while accepting it leaves the sheet
 * up until the answer runs, which closes it and lets `Charge` decide the outcome.
 */
#include "platform/standins/LocalStore.h"

#include "engine/Application.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/Utils.h"
#include "platform/Sdl.h"
#include "platform/standins/Sheet.h"
#include "services/store/Store.h"

namespace hearthside {

void LocalStore::Purchase(const Product& product, std::function<void(const Result<>&)> done) {
    const Sheet& offer = Sheet::Open(kSheet, [=, this](Sheet& sheet, bool isAccepted) {
        if (!isAccepted) {
            sheet.Close();
            done(Failure{"cancelled"});
            return;
        }
        // The job refers to the sheet when it runs, so it is tied to the sheet's life.
        Answer(sheet.WhileAlive([=, this, &sheet] {
            sheet.Close();
            done(Charge(product));
        }));
    });
    offer.SetText("product", product.title.empty() ? product.id : product.title);
    offer.SetText("price", Store::PriceText(product.price));
}

Result<> LocalStore::Charge(const Product& product) const {
    if (Fails("purchase")) {
        Utils::showTip(Translate("standin_store_failed"));
        return Failure{"declined"};
    }
    Report("purchase", {{"product", product.id}, {"price", Amount(product.price)}});
    return {};
}

void LocalStore::OpenPage(const std::string& address) {
    Report("open_page", {{"address", address}});
    // The report is made whatever the setting says, but only the exact text "true" opens the link.
    if (App().Config().Setting("opensLinks") == "true" && SDL_OpenURL(address.c_str()) != 0)
        LogError("The store page can't be opened: {}", SDL_GetError());
}

}  // namespace hearthside
