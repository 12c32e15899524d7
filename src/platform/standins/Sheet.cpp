/*
 * Shows one question over the game and hands the answer back through a callback. Open stores that
 * callback in the new sheet, and both handlers end in Decide, which uses it up.
 */
#include "platform/standins/Sheet.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/widgets/Text.h"
#include "framework/ui/Utils.h"

namespace hearthside {
namespace {

const Registration<Sheet> kRegistration("Sheet");

}  // namespace

void Sheet::Describe(Schema& schema) {
    schema.Handler("Accept", &Sheet::Accept);
    schema.Handler("Dismiss", &Sheet::Dismiss);
}

Sheet& Sheet::Open(std::string_view path, std::function<void(Sheet&, bool)> decided) {
    Sheet& sheet = *Instantiate<Sheet>(path, App().GetStage().Overlay());
    sheet.m_decided = std::move(decided);
    return sheet;
}

void Sheet::OnCreate() {
    App().HoldTime(this);
    UseRealTime();
    const Ref<Node> panel = GetNode().Find("bg");
    panel->SetScale(0.9F * Utils::WideFactor());
    Play(ScaleTo(panel, Utils::WideFactor(), 0.2).Eased(Ease::OutBack));
}

void Sheet::SetText(std::string_view label, std::string text) const {
    GetNode().FindBelow(label)->Get<Text>()->SetText(std::move(text));
}

void Sheet::Decide(bool isAccepted) {
    // Emptying m_decided before the call makes a second tap do nothing. The callback runs from the
    // local, so it stays alive even if it closes the sheet.
    if (const auto decided = std::exchange(m_decided, nullptr))
        decided(*this, isAccepted);
}

}  // namespace hearthside
