/*
 * Lays out three reward tiers from the wallet's milk and claimed flags, and turns a claim into a
 * reward popup. `LayOutTiers` decides what can be afforded and notes it in `m_isCanget`, which
 * `OnMakeClick` relies on instead of counting the milk again. It runs on start and again at each
 * reward event, so milk gained while the garden is open is taken into account. A claim does not
 * lay the tiers out itself, because `UpdateMilkNum` ends by closing the popup.
 */
#include "popups/garden/MiniGarden.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "popups/LevelStart.h"
#include "popups/ReturningPage.h"
#include "popups/garden/GardenerGuide.h"
#include "popups/reward/RewardLayer.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

using enum RewardCode;

constexpr double kPreviewGrow = 0.3;
constexpr double kPreviewHold = 1.5;

const Registration<MiniGarden> kRegistration("MiniGarden");

// Returns the wallet's own list and not a copy, so writing to it changes the player's data. A list
// of another length, such as an empty one, is first brought to three flags, and those added count
// as unclaimed.
std::vector<bool>& Claimed() {
    std::vector<bool>& claimed = Wallet().milkreawd;
    if (claimed.size() != MiniGarden::kTiers)
        claimed.resize(MiniGarden::kTiers, false);
    return claimed;
}

void SetPicture(const Ref<Button>& button, const Sprite& sprite) {
    if (const Ref<Image> image = button->GetNode().Get<Image>())
        image->sprite = sprite;
}

}  // namespace

void MiniGarden::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("milk_num", &MiniGarden::m_milkNum);
    schema.Field("reawd_num", &MiniGarden::m_reawdNum);
    schema.Field("show_buttons", &MiniGarden::m_showButtons);
    schema.Field("make_buttons", &MiniGarden::m_makeButtons);
    schema.Field("img_reawd", &MiniGarden::m_imgReawd);
    schema.Field("img_color", &MiniGarden::m_imgColor);
    schema.Field("img_black", &MiniGarden::m_imgBlack);
    schema.OptionalField("packBtn", &MiniGarden::m_packBtn);
    schema.Handler("OnShowClick", &MiniGarden::OnShowClick);
    schema.Handler("OnMakeClick", &MiniGarden::OnMakeClick);
    schema.Handler("OnHelpClick", &MiniGarden::OnHelpClick);
    schema.Handler("OnStartClick", &MiniGarden::OnStartClick);
    schema.Handler("OnPackClick", &MiniGarden::OnPackClick);
}

// An index other than 0 or 1 gets the third tier's reward; there is no empty result for one out of
// range.
RewardDict MiniGarden::TierReward(int index) {
    switch (index) {
    case 0: return {{UnlimitedLives, 0.5F}, {BringBomb, 1}};
    case 1: return {{UnlimitedLives, 1}, {BringBomb, 1}, {BringRocket, 1}};
    default: return {{UnlimitedLives, 2}, {BringColor, 1}, {BringBomb, 1}, {BringRocket, 1}};
    }
}

void MiniGarden::OnStart() {
    Popup::OnStart();
    // The offer is only shown while its event runs.
    if (m_packBtn)
        SetActive(m_packBtn, Now().DayOfYear() <= Globals().MiniOverDay);
    // What a bought bundle brings shows when its reward popup is tapped away.
    Listen(EventType::ON_GET_REWARD, this, &MiniGarden::LayOutTiers);
    LayOutTiers();
}

// `needed` adds up the milk that the open tiers before the current one take. With 12 milk and
// nothing claimed, the first tier costs 5 and can be claimed. The second needs 15 in all and shows
// 12 - 5, so "7/10", and the third needs 30 and shows "0/15".
void MiniGarden::LayOutTiers() {
    m_milknum = Wallet().minigardenMilk;
    m_milkNum->SetNumber(m_milknum);
    const std::vector<bool>& claimed = Claimed();
    int needed = 0;
    for (int i = 0; i < kTiers; ++i) {
        Button& make = *m_makeButtons[i];
        Node& progress = m_reawdNum[i]->GetNode().Parent();
        // Cleared up front, because a claimed or unaffordable tier does not touch it again.
        m_isCanget[i] = false;
        if (claimed[i]) {
            make.GetNode().SetActive(true);
            make.interactable = false;
            progress.SetActive(false);
            SetPicture(m_showButtons[i], m_imgBlack[i]);
            m_showButtons[i]->interactable = false;
            // Skips the addition to `needed`, since the milk for a claimed tier has already left
            // the wallet. With the first tier claimed, 7 milk shows as "7/10" on the second.
            continue;
        }
        SetPicture(m_showButtons[i], m_imgColor[i]);
        m_showButtons[i]->interactable = true;
        const int cost = needed + numofmilk[i];
        if (m_milknum < cost) {
            progress.SetActive(true);
            m_reawdNum[i]->SetText(fmt::format("{}/{}", std::max(m_milknum - needed, 0), numofmilk[i]));
            make.GetNode().SetActive(false);
        } else {
            progress.SetActive(false);
            make.GetNode().SetActive(true);
            make.interactable = true;
            m_isCanget[i] = true;
        }
        needed = cost;
    }
}

void MiniGarden::OnShowClick(int index) {
    // One preview runs at a time: `m_isClick` stays set until the sequence has ended, so taps are
    // ignored for 0.3 + 1.5 + 0.3 = 2.1 seconds.
    if (m_isClick || index < 0 || index >= kTiers)
        return;
    m_isClick = true;
    Log("On Click Btn : {}", index);
    for (int i = 0; i < kTiers; ++i) {
        StopTweens(m_imgReawd[i]);
        SetActive(m_imgReawd[i], i == index);
    }
    const Ref<Node> preview = m_imgReawd[index];
    preview->SetScale(0);
    Play(Sequence(ScaleTo(preview, 1, kPreviewGrow).Eased(Ease::InSine), Wait(kPreviewHold),
                  ScaleTo(preview, 0, kPreviewGrow).Eased(Ease::InSine))
             .Then([this, preview] {
                 SetActive(preview, false);
                 m_isClick = false;
             }));
}

void MiniGarden::OnMakeClick(int index) {
    PlayButtonSound();
    Log("On Click Btn : {}", index);
    VendorAnalyticsSdk::Event(fmt::format("prop_icecream{}_get", index));
    if (index >= 0 && index < kTiers && m_isCanget[index])
        UpdateMilkNum(index);
}

// Checks neither the index nor the milk, so a caller must pass a tier from 0 to 2 that
// `m_isCanget` allows.
void MiniGarden::UpdateMilkNum(int index) {
    std::vector<bool>& claimed = Claimed();
    claimed[index] = true;
    // The claim that completes the set clears all the flags, which opens a new round. Tiers may be
    // claimed in another order, so this looks at every flag and not just the third.
    if (std::ranges::all_of(claimed, [](bool tier) { return tier; }))
        claimed.assign(kTiers, false);
    // Takes the tier's own price and not the running total. Claiming the second tier with 15 milk
    // leaves 5, which is just what the first still costs.
    Wallet().minigardenMilk -= numofmilk[index];

    PlaySound("ui_purchase");
    // Requested after both the flag and the milk have changed, so that the two are saved together.
    RequestSave();
    RewardLayer::Open(GetNode().Parent(), TierReward(index));

    m_milknum = Wallet().minigardenMilk;
    m_milkNum->SetNumber(m_milknum);
    Raise(EventType::REWARD_MINIGARDEN);
    Close();
}

void MiniGarden::OnHelpClick() {
    PlayButtonSound();
    // The garden is hidden, not closed, and the guide shows it again when tapped away.
    OpenInPlaceOf<GardenerGuide>(GetNode(), "MiniGarden/GardenerGuide");
}

void MiniGarden::OnStartClick() {
    PlayButtonSound();
    Close();
    Node& parent = GetNode().Parent();
    if (SaveManager::Instance().IsNoEnoughLife())
        Instantiate("Prefabs/LifeLayer", parent);
    else
        OpenLevelStart(parent);
}

void MiniGarden::OnPackClick() {
    PlayButtonSound();
    // The garden stays open beside the offer, so its listener can lay the tiers out again once a
    // bundle's reward comes in.
    OpenBeside("PackSell/MiniPack");
}

void MiniGarden::OnCloseClick() {
    PlayButtonSound();
    Close();
}

}  // namespace hearthside
