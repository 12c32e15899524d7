#include "home/bars/RightBar.h"

#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<RightBar> kRegistration("RightBar");

}  // namespace
}  // namespace hearthside
