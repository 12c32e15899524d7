/*
 * Holds the products for sale in one constant table and finds them by id. What a product gives
 * comes from one of two places: a PackRow, which names a row in a config asset, or a RewardDict
 * written into the table itself. Contents hides that difference from its callers. A template
 * refers to a product by its id, and Parse replaces the id with a copy of the table's row, so a
 * mistyped id fails while the template is being read and not at the purchase.
 */
#include "popups/shop/Catalogue.h"

#include <algorithm>

#include "framework/config/LoadConfig.h"

namespace hearthside {
namespace {

// Names for the table's fourth column, where a bare true or false would not show which way it
// goes.
constexpr bool kKeepsAds = false;
constexpr bool kRemovesAds = true;

// The index is a zero-based position in the asset's shopList. Reordering that list changes what
// the products give, with no error as long as the index still exists.
constexpr PackRow ShopRow(int index) {
    return {"reward/ShopConfig", index};
}

// The timed packs and the second chance share this asset: rows 0 to 4 are the former, 5 and 6 the
// latter. A row inserted before them shifts what they give.
constexpr PackRow OfferRow(int index) {
    return {"PackSell/PackConfig", index};
}

using enum Reporting;
using enum RewardCode;

// The sixth value is the config row and the seventh the contents written in place. An empty pair
// of braces and std::nullopt both mean that there is no config row. For example, holiday_pack1 has
// none and gives one UnlimitedLives and 1100 Diamond from its own list, while epic_pack loads row
// 0 of the offers. A product that ends after its reporting value, like gold_pass, has neither, so
// its Contents are empty. Ids must be unique, because a search stops at the first match.
const StoreProduct kCatalogue[] = {
    // The shop.
    {"Condo Offer", "shop_condo", 1.99F, kKeepsAds, BeforeReward, ShopRow(0)},
    {"Townhouse Offer", "shop_townhouse", 6.99F, kRemovesAds, BeforeReward, ShopRow(1)},
    {"Bungalow Offer", "shop_bungalow", 17.99F, kRemovesAds, BeforeReward, ShopRow(2)},
    {"Mansion Offer", "shop_mansion", 29.99F, kRemovesAds, BeforeReward, ShopRow(3)},
    {"Villa Offer", "shop_villa", 59.99F, kRemovesAds, BeforeReward, ShopRow(4)},
    {"Pack xxs", "shop_diamonds_xxs", 0.99F, kKeepsAds, BeforeReward, ShopRow(5)},
    {"Pack xs", "shop_diamonds_xs", 4.99F, kKeepsAds, BeforeReward, ShopRow(6)},
    {"Pack s", "shop_diamonds_s", 9.99F, kRemovesAds, BeforeReward, ShopRow(7)},
    {"Pack m", "shop_diamonds_m", 19.99F, kRemovesAds, BeforeReward, ShopRow(8)},
    {"Pack l", "shop_diamonds_l", 39.99F, kRemovesAds, BeforeReward, ShopRow(9)},
    {"Pack xl", "shop_diamonds_xl", 79.99F, kRemovesAds, BeforeReward, ShopRow(10)},

    // The timed packs, in the order of `PackId`.
    {"epic_pack", "pack_epic", 25.99F, kRemovesAds, AfterReward, OfferRow(0)},
    {"lucky_pack", "pack_lucky", 3.99F, kKeepsAds, AfterReward, OfferRow(1)},
    {"value_pack", "pack_value", 8.99F, kRemovesAds, AfterReward, OfferRow(2)},
    {"warm_pack", "pack_warm", 0.99F, kKeepsAds, AfterReward, OfferRow(3)},
    {"merry_pack", "pack_merry", 49.99F, kRemovesAds, AfterReward, OfferRow(4)},

    // The second chance.
    {"second1", "pack_second1", 1.99F, kKeepsAds, BeforeReward, OfferRow(5)},
    {"second2", "pack_second2", 9.99F, kRemovesAds, BeforeReward, OfferRow(6)},

    // The season's gold pass and the holiday room's style report themselves, and give what no reward
    // popup shows.
    {"gold_pass", "pass_gold", 5.99F, kKeepsAds, None},
    {"holiday_style", "holiday_style_title", 2.99F, kKeepsAds, None},

    // The holiday room's packs.
    {"holiday_pack1",
     "holiday_pack1",
     5.99F,
     kRemovesAds,
     AfterReward,
     {},
     {{UnlimitedLives, 1}, {Diamond, 1100}}},
    {"holiday_pack2",
     "holiday_pack2",
     9.99F,
     kRemovesAds,
     AfterReward,
     {},
     {{BringBomb, 10}, {Hammer, 10}, {Bomb, 10}, {Pinwheel, 10}, {Diamond, 500}}},
    {"bear_coins1", "bear_coins1", 1.99F, kKeepsAds, None, {}, {{FestivalCoin, 280}}},
    {"bear_coins2", "bear_coins2", 4.99F, kKeepsAds, None, {}, {{FestivalCoin, 280}}},

    // It gives whatever the reserve holds.
    {"gold_reserve", "reserve_title", 2.99F, kKeepsAds, None},

    // The holiday offers.
    {"baby_pack1",
     "baby_pack1",
     9.99F,
     kRemovesAds,
     AfterReward,
     std::nullopt,
     {{RewardCode::FestivalCoin, 100},
      {RewardCode::Diamond, 100},
      {RewardCode::BringBomb, 1},
      {RewardCode::UnlimitedLives, 1}}},
    {"baby_pack2",
     "baby_pack2",
     24.99F,
     kRemovesAds,
     AfterReward,
     std::nullopt,
     {{RewardCode::FestivalCoin, 500},
      {RewardCode::Diamond, 1000},
      {RewardCode::BringBomb, 5},
      {RewardCode::BringRocket, 5},
      {RewardCode::BringColor, 5},
      {RewardCode::Hammer, 5},
      {RewardCode::Pinwheel, 5},
      {RewardCode::UnlimitedLives, 2}}},
    {"momo_pack1",
     "momo_pack1",
     4.99F,
     kRemovesAds,
     AfterReward,
     std::nullopt,
     {{RewardCode::BringBomb, 1},
      {RewardCode::BringRocket, 1},
      {RewardCode::BringColor, 1},
      {RewardCode::Diamond, 800}}},
    {"momo_pack2",
     "momo_pack2",
     9.99F,
     kRemovesAds,
     AfterReward,
     std::nullopt,
     {{RewardCode::BringBomb, 6},
      {RewardCode::BringRocket, 6},
      {RewardCode::BringColor, 6},
      {RewardCode::Pinwheel, 6},
      {RewardCode::Hammer, 6},
      {RewardCode::UnlimitedLives, 12},
      {RewardCode::Diamond, 1600}}},
    {"thank_pack",
     "thank_pack",
     9.99F,
     kRemovesAds,
     None,
     std::nullopt,
     {{RewardCode::FestivalCoin, 100},
      {RewardCode::Diamond, 100},
      {RewardCode::BringBomb, 1},
      {RewardCode::UnlimitedLives, 1}}},

    // The mini garden's bundles.
    {"mini_pack1",
     "mini_pack1",
     1.99F,
     kKeepsAds,
     BeforeReward,
     std::nullopt,
     {{RewardCode::Milk, 5},
      {RewardCode::Diamond, 100},
      {RewardCode::BringBomb, 1},
      {RewardCode::UnlimitedLives, 1}}},
    {"mini_pack2",
     "mini_pack2",
     21.99F,
     kRemovesAds,
     AfterReward,
     std::nullopt,
     {{RewardCode::Milk, 15},
      {RewardCode::Diamond, 1500},
      {RewardCode::BringBomb, 4},
      {RewardCode::BringRocket, 4},
      {RewardCode::BringColor, 4},
      {RewardCode::Hammer, 3},
      {RewardCode::Pinwheel, 3},
      {RewardCode::UnlimitedLives, 2}}},
};

}  // namespace

// The config is loaded anew on each call, and the row can be moved out because the list is a local
// copy about to be dropped.
RewardConfig PackRow::Load() const {
    ShopConfig config = LoadConfig<ShopConfig>(asset);
    // The index counts from zero, so in a list of seven rows 6 is the last valid one; 7 is
    // reported and gives an empty config.
    if (index >= 0 && index < std::ssize(config.shopList))
        return std::move(config.shopList[index]);
    ReportProblem("{} has no row {}", asset, index);
    return {};
}

RewardDict StoreProduct::Contents() const {
    // The config row wins: where a product has one, a reward written beside it would be ignored.
    // Each call for such a product loads the asset again, so a caller that needs the contents
    // repeatedly does better to keep the result.
    return pack ? ToRewardDict(pack->Load().dict) : reward;
}

std::optional<StoreProduct> FindProduct(std::string_view id) {
    // The search compares whole ids, with upper and lower case distinct: "Pack s" is found, but
    // "pack s" is not. The caller gets a copy and can change it without touching the table.
    const auto* found = std::ranges::find(kCatalogue, id, &StoreProduct::id);
    return found == std::end(kCatalogue) ? std::nullopt : std::optional(*found);
}

// Turns a template's text into a product, for fields such as the one that BuyButton describes. An
// unknown id throws with the id in the message, and leaves the target as it was.
void Parse(std::string_view text, Binder&, StoreProduct& product) {
    std::optional<StoreProduct> found = FindProduct(text);
    if (!found)
        throw TemplateError(fmt::format("there is no product \"{}\"", text));
    product = std::move(*found);
}

}  // namespace hearthside
