/*
 * Ties the JSON keys of a story dialog to the members they fill. The keys belong to the asset
 * format, so changing one means changing the assets too.
 */
#include "framework/config/DialogConfig.h"

namespace hearthside {

Record DialogStep::Describe() {
    return {"DialogStep",
            {
                {"roleId", &DialogStep::roleId},
                {"mood", &DialogStep::mood},
                {"content", &DialogStep::content},
                {"bgImage", &DialogStep::bgImage},
            }};
}

Record DialogConfig::Describe() {
    return {"DialogConfig", {{"stepList", &DialogConfig::stepList}}};
}

}  // namespace hearthside
