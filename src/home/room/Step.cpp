/*
 * Fills a decoration step from its room's template and looks up its title.
 */
#include "home/room/Step.h"

#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "framework/language/LanguageMgr.h"

namespace hearthside {
namespace {

const Registration<Step> kRegistration("Step");

}  // namespace

// Names are added behind those already in the value; "red sofa,lamp" adds "red sofa" and "lamp".
void Parse(std::string_view text, Binder&, StepNames& value) {
    for (const std::string_view name : Split(text, ","))
        value.names.emplace_back(name);
}

void Step::Describe(Schema& schema) {
    schema.Field("stepName", &Step::stepName);
    schema.Field("cost", &Step::cost);
    schema.Field("rewards", &Step::rewards);
    schema.Field("smalls", &Step::smalls);
    schema.Field("nextArr", &Step::nextArr);
    schema.Field("icon", &Step::icon);
    schema.Field("videoIndex", &Step::videoIndex);
}

// The text's key has a prefix: the step "lamp" looks up "step lamp", with "lamp" itself as the
// fallback.
std::string Step::Title() const {
    return TextOr("step " + stepName, stepName);
}

}  // namespace hearthside
