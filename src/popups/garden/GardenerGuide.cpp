#include "popups/garden/GardenerGuide.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"

namespace hearthside {
namespace {

const Registration<GardenerGuide> kRegistration("GardenerGuide");

/// The page's parts and when each comes in; the rest of the page is there at once.
struct Entrance {
    std::string_view path;
    double delay;
};
constexpr Entrance kEntrances[] = {
    {"bg/Textbiaoti", 0.2}, {"bg/TextbiaotiDec", 0.2}, {"bg/Image1", 0.35},
    {"bg/Dec1", 0.35},      {"bg/Image2", 0.5},        {"bg/Dec2", 0.35},
    {"bg/Image3", 0.65},    {"bg/Dec3", 0.35},         {"bg/tap", 0.8},
};

}  // namespace

void GardenerGuide::OnStart() {
    Utils::popScale(GetNode().Find("bg"), 0, Utils::WideFactor());
    for (const Entrance& entrance : kEntrances)
        Utils::popScale(GetNode().Find(entrance.path), entrance.delay);
}

void GardenerGuide::OnPointerClick(const PointerEvent&) {
    ShowPreObj();
    PlaySound("button3");
    Log("OnPointerClick");
    GetNode().Destroy();
}

}  // namespace hearthside
