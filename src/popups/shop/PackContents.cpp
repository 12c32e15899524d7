#include "engine/scene/Schema.h"
#include "popups/reward/RewardRow.h"
#include "popups/shop/Catalogue.h"

namespace hearthside {
namespace {

/// Shows what a product gives, from the same data that its purchase grants.
class PackContents : public RewardRow {
public:
    static void Describe(Schema& schema) {
        RewardRow::Describe(schema);
        schema.Field("product", &PackContents::m_product);
    }

protected:
    void OnStart() override { Show(m_product.Contents()); }

private:
    StoreProduct m_product;
};

const Registration<PackContents> kRegistration("PackContents");

}  // namespace
}  // namespace hearthside
