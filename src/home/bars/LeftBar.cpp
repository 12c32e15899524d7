#include "home/bars/LeftBar.h"

#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<LeftBar> kRegistration("LeftBar");

}  // namespace
}  // namespace hearthside
