#include "engine/Application.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

/// Lets its node survive scene loads.
class DoNotDestroy : public Component {
protected:
    void OnStart() override { GetNode().SetParent(App().GetStage().Overlay()); }
};

const Registration<DoNotDestroy> kRegistration("DoNotDestroy");

}  // namespace
}  // namespace hearthside
