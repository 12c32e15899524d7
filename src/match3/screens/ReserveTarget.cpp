/*
 * Plays the gold reserve panel as one timed chain that OnStart sets off and that needs no input.
 * The new reserve is worked out and stored first, and the animations only show it. The banknotes
 * start after 0.8 seconds, the panel leaves 1.8 seconds later, and the end of that slide runs
 * `action` and destroys the node.
 */
#include "match3/screens/ReserveTarget.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "framework/core/Global.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "popups/shop/GoldReserve.h"

namespace hearthside {
namespace {

const Registration<ReserveTarget> kRegistration("ReserveTarget");

constexpr int kLeastGain = 20;
constexpr int kMostGain = 25;
constexpr int kBanknotes = 5;
constexpr Vec2 kBanknoteStart{85, 0};
constexpr Vec2 kSlotOfBox{-136, 80};
/// Of the panel's drop and its leaving.
constexpr float kOvershoot = 0.6F;

/// 0 while the reserve is too small to buy, 1 once it is for sale, 2 when it is full.
int StageOf(int reserve) {
    // Each comparison counts as 0 or 1, so a reserve at capacity passes both and gives 2. The
    // result also indexes m_sprReserveBoxes, which therefore needs three entries.
    return (reserve >= GoldReserve::kLeastToBuy) + (reserve >= GoldReserve::kCapacity);
}

}  // namespace

void ReserveTarget::Describe(Schema& schema) {
    schema.Field("bg", &ReserveTarget::m_bg);
    schema.Field("Img_reserveBox", &ReserveTarget::m_imgReserveBox);
    schema.Field("spr_reserveBoxes", &ReserveTarget::m_sprReserveBoxes);
    schema.Field("text_Num", &ReserveTarget::m_textNum);
    schema.Field("text_total", &ReserveTarget::m_textTotal);
    schema.Field("banknote", &ReserveTarget::m_banknote);
    schema.Field("banknoteBg", &ReserveTarget::m_banknoteBg);
    schema.Field("totalBg", &ReserveTarget::m_totalBg);
}

void ReserveTarget::OnStart() {
    m_bg->anchoredPosition = {0, 550};
    Play(SlideYTo(m_bg, 0, 0.5).Eased(Ease::OutBack, kOvershoot));
    m_totalBg->SetActive(false);
    AddToReserve();
    After(0.8, [this] {
        FlyBanknotes();
        After(1.8, [this] { Leave(); });
    });
}

void ReserveTarget::AddToReserve() {
    m_total = App().rulesRandom.Int(kLeastGain, kMostGain);
    const int before = Prefs().GetInt(GoldReserve::kPreference);
    // The cap applies to the stored sum only. With room for 10 and a draw of 22, the reserve grows
    // by 10 while m_total stays 22.
    const int after = std::min(before + m_total, GoldReserve::kCapacity);
    Prefs().Set(GoldReserve::kPreference, after);
    // Only a step up to a higher stage sets the flag, so a reserve that was already full does not
    // set it again.
    if (StageOf(after) > StageOf(before))
        Globals().popSaveBoxLayer = true;

    m_textNum->SetNumber(m_total);
    m_textTotal->SetNumber(after);
    m_imgReserveBox->SetSpriteAtOwnSize(m_sprReserveBoxes.at(StageOf(after)));
}

void ReserveTarget::FlyBanknotes() {
    PlaySound("save_box");
    for (int i = 0; i < kBanknotes; ++i) {
        const Ref<Node> note = m_banknote->CloneUnder(*m_bg);
        note->SetLocalPosition(kBanknoteStart);
        // Counts the gain down as the notes leave. A gain of 23 gives steps of 4, so the label
        // reads 19, 15, 11, 7, and the last note blanks it instead of showing the remainder of 3.
        const std::string left =
            i + 1 < kBanknotes ? std::to_string(m_total - (i + 1) * (m_total / kBanknotes)) : "";
        Play(Sequence(Wait(i * 0.1), Call([this, left] { m_textNum->SetText(left); }),
                      JumpTo(note, kSlotOfBox, 100, 0.6), FadeTo(note, 0, 0.1)));
    }
    Play(FadeGroupTo(m_banknoteBg, 0, 0.4).Delayed(0.5));

    Node& box = m_imgReserveBox->GetNode();
    box.BringToFront();
    m_totalBg->BringToFront();
    Play(Sequence(Wait(0.5), ScaleYTo(box, 0.95F, 0.2), Wait(0.3), ScaleYTo(box, 1.03F, 0.1),
                  ScaleYTo(box, 1, 0.1)));
    Utils::popScale(m_totalBg, 1.2);
}

void ReserveTarget::Leave() {
    Play(SlideYTo(m_bg, -600, 0.4).Eased(Ease::InBack, kOvershoot).Then([this] {
        // `action` is a member, so it has to run before the node that owns it is destroyed.
        if (action)
            action();
        GetNode().Destroy();
    }));
}

}  // namespace hearthside
