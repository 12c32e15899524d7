/*
 * Brings the lines of a help page in one after another and returns to the earlier page on a tap.
 */
#include "popups/season/GoldPassGuide.h"

#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"

namespace hearthside {
namespace {

const Registration<GoldPassGuide> kRegistration("GoldPassGuide");

constexpr double kLineDelays[] = {0.2, 0.35, 0.5, 0.65, 0.8};
// Later than the last line's 0.8 seconds, so the hint comes after the text.
constexpr double kTapHintDelay = 1.2;

}  // namespace

void GoldPassGuide::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Handler("OnTap", &GoldPassGuide::OnTap);
}

void GoldPassGuide::OnStart() {
    Popup::OnStart();
    if (!m_isguide)
        return;
    const float scale = Utils::WideFactor();
    Utils::popScale(Find("Text_tap"), kTapHintDelay, scale);
    // One delay for each line; the nodes count from 1, so delay 0 belongs to "bg/tiao1".
    for (int line = 0; line < std::ssize(kLineDelays); ++line)
        Utils::popScale(Find(fmt::format("bg/tiao{}", line + 1)), kLineDelays[line], scale);
}

void GoldPassGuide::OnTap() {
    ShowPreObj();
    PlaySound("button3");
    Close();
}

}  // namespace hearthside
