/*
 * Hands a purchase to the store front and grants the product from its callback, which holds the
 * owner's reference and tests it, after payment, before calling `grant`.
 */
#include "services/store/Store.h"

#include "engine/core/Log.h"

namespace hearthside::Store {

void Buy(const Ref<Object>& owner, const Product& product, std::function<void(const Product&)> grant) {
    Port<StoreFront>().Purchase(product, [owner, product, grant = std::move(grant)](const Result<>& paid) {
        if (!paid)
            Log("{} was not bought: {}", product.id, paid.Reason());
        else if (!owner)
            ReportProblem("{} was paid for after its screen had gone", product.id);
        else
            grant(product);
    });
}

std::string PriceText(float price) {
    return fmt::format("${:.2f}", price);
}

}  // namespace hearthside::Store
