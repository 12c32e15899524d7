/*
 * Sets up the side offers once, at the start, from the player's level and the stored reserve, and
 * then opens a popup for each button tapped. The three click handlers share Open, which plays the
 * sound and places the popup beside the bar, under the same parent.
 */
#include "home/bars/RightBar.h"

#include "engine/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/core/Global.h"
#include "framework/sound/AudioManager.h"
#include "popups/shop/GoldReserve.h"

namespace hearthside {
namespace {

const Registration<RightBar> kRegistration("RightBar");

/// The video for diamonds is offered above this level, the gold reserve from the next one.
constexpr int kLastLevelWithoutVideo = 4;
// Inclusive: level 20 already qualifies.
constexpr int kFirstReserveLevel = 20;

}  // namespace

void RightBar::Describe(Schema& schema) {
    schema.Field("btn_Video", &RightBar::btn_Video);
    schema.Field("btn_Reserve", &RightBar::btn_Reserve);
    schema.Field("btn_hallowVideo", &RightBar::btn_hallowVideo);
    schema.Field("text_Reserve", &RightBar::text_Reserve);
}

void RightBar::OnStart() {
    const int level = Globals().curLevel;
    if (level <= kLastLevelWithoutVideo)
        SetActive(btn_Video, false);
    // The level alone is not enough: without a stored amount there is no number to show, and the
    // whole offer is hidden.
    if (level >= kFirstReserveLevel && Prefs().Has(GoldReserve::kPreference))
        text_Reserve->SetNumber(Prefs().GetInt(GoldReserve::kPreference));
    else
        HideReserveButton();
    btn_Video->clicked.Connect(this, [this] { OnVideoBtnClick(); });
    btn_Reserve->clicked.Connect(this, [this] { OnReserveBtnClick(); });
    btn_hallowVideo->clicked.Connect(this, [this] { OnHallowVideoBtnClick(); });
}

// Hides the button's parent, so whatever else stands under that node goes with it.
void RightBar::HideReserveButton() {
    btn_Reserve->GetNode().Parent().SetActive(false);
}

void RightBar::OnVideoBtnClick() {
    Open("Prefabs/VideoCoin");
}

void RightBar::OnReserveBtnClick() {
    Open("GoldReserve/ReserveLayer");
}

void RightBar::OnHallowVideoBtnClick() {
    Open("FestivalRoom/prefab2/VideoPumpkin");
}

void RightBar::Open(std::string_view path) {
    PlayButtonSound();
    Instantiate(path, GetNode().Parent());
}

}  // namespace hearthside
