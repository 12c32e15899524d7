#pragma once

#include <string>

#include "engine/core/Result.h"
#include "services/ports/Port.h"

namespace hearthside {

struct Product {
    std::string id;
    /// In US dollars.
    float price = 0;
    /// What the player knows it as; the id serves without one.
    std::string title;
};

/// The app store: its payments, and the game's own page in it.
class StoreFront {
public:
    virtual ~StoreFront() = default;

    /// The game takes no input and its time stands still until `done`, which runs once.
    virtual void Purchase(const Product& product, std::function<void(const Result<>&)> done) = 0;
    virtual void OpenPage(const std::string& address) = 0;
};

}  // namespace hearthside
