#include "engine/scene/Schema.h"
#include "services/ports/Analytics.h"

namespace hearthside {
namespace {

/// Starts the attribution when its template is instantiated.
class AttributionStarter : public Component {
protected:
    void OnCreate() override { Port<Attribution>().Start(); }
};

const Registration<AttributionStarter> kRegistration("AttributionStarter");

}  // namespace
}  // namespace hearthside
