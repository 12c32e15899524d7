#pragma once

#include "services/ports/StoreFront.h"

namespace hearthside::Store {

/// Asks the player to pay. `grant` runs once if they do, and never after a cancelled or failed purchase.
/// The game stands still meanwhile, so `owner` is still there to make the grant.
void Buy(const Ref<Object>& owner, const Product& product, std::function<void(const Product&)> grant);

/// "$1.99".
std::string PriceText(float price);

}  // namespace hearthside::Store
