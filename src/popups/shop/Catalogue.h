#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Fields.h"
#include "framework/config/ShopConfig.h"

namespace hearthside {

/// When a purchase is reported: before or after the reports of what it gives, or not at all.
enum class Reporting { BeforeReward, AfterReward, None };

/// One row of a `ShopConfig` asset.
struct PackRow {
    std::string_view asset;
    /// From 0.
    int index = 0;

    RewardConfig Load() const;
};

/// Something that is sold for money.
struct StoreProduct {
    std::string_view id;
    /// The text key of its name.
    std::string_view title;
    float price = 0;
    bool removesAds = false;
    Reporting reporting = Reporting::BeforeReward;
    /// What it gives is either an authored pack or written out.
    std::optional<PackRow> pack;
    RewardDict reward;

    RewardDict Contents() const;
};

std::optional<StoreProduct> FindProduct(std::string_view id);

/// A template names a product by its identifier.
void Parse(std::string_view text, Binder& binder, StoreProduct& product);

}  // namespace hearthside
