#pragma once

#include "platform/standins/StandIn.h"
#include "services/ports/StoreFront.h"

namespace hearthside {

/// Sells through a sheet that charges nothing, and hands the store page to the desktop unless the setting
/// "opensLinks" is false. The step that can fail is "purchase".
class LocalStore : public StandIn, public StoreFront {
public:
    static constexpr std::string_view kSheet = "StandIns/StoreSheet";

    LocalStore() : StandIn("store") {}

    void Purchase(const Product& product, std::function<void(const Result<>&)> done) override;
    void OpenPage(const std::string& address) override;

private:
    Result<> Charge(const Product& product) const;
};

}  // namespace hearthside
