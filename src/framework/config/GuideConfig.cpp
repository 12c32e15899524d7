/*
 * Ties the JSON keys of an in-level tutorial to the members they fill. Each type lists only its
 * own keys, and the steps nest inside the config as a list of records.
 */
#include "framework/config/GuideConfig.h"

namespace hearthside {

Record GuideStep::Describe() {
    return {"GuideStep",
            {
                {"step", &GuideStep::step},
                {"guideText", &GuideStep::guideText},
                {"showPoints", &GuideStep::showPoints},
                {"swapPoints", &GuideStep::swapPoints},
                {"isShowTap", &GuideStep::isShowTap},
                {"maskPos", &GuideStep::maskPos},
                {"maskRect", &GuideStep::maskRect},
            }};
}

Record GuideConfig::Describe() {
    return {"GuideConfig", {{"level", &GuideConfig::level}, {"stepList", &GuideConfig::stepList}}};
}

}  // namespace hearthside
