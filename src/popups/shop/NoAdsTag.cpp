#include "engine/scene/Schema.h"
#include "popups/shop/Catalogue.h"

namespace hearthside {
namespace {

/// A tag that is seen only on a product which also removes the ads.
class NoAdsTag : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("product", &NoAdsTag::m_product); }

protected:
    void OnCreate() override { GetNode().SetActive(m_product.removesAds); }

private:
    StoreProduct m_product;
};

const Registration<NoAdsTag> kRegistration("NoAdsTag");

}  // namespace
}  // namespace hearthside
