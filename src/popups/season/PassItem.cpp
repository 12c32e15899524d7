/*
 * Shows one pass reward and claims it through the reward popup. InitFree and InitGold share Init
 * and differ in the claim method they attach, which in turn picks the saved list that records the
 * level. The starting gift skips Init and uses its own handler and constants.
 */
#include "popups/season/PassItem.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/language/TimeText.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "popups/reward/RewardLayer.h"

namespace hearthside {
namespace {

const Registration<PassItem> kRegistration("PassItem");

/// The starting gift: twelve minutes of unlimited lives.
const RewardDict kFirstGift{{RewardCode::UnlimitedLives, 0.2F}};
// Shares the free claim list with the track, whose levels start at 1, so 0 does not collide with
// them.
constexpr int kFirstGiftLevel = 0;

}  // namespace

void PassItem::Describe(Schema& schema) {
    schema.Field("imgIcon", &PassItem::m_imgIcon);
    schema.Field("btnClaim", &PassItem::m_btnClaim);
    // The amount text and the lock are optional, which is why their uses test for null.
    schema.OptionalField("textNum", &PassItem::m_textNum);
    schema.OptionalField("objLock", &PassItem::m_objLock);
    schema.Field("spGou", &PassItem::m_spGou);
    schema.Handler("OnClainFirst", &PassItem::OnClainFirst);
}

std::string PassItem::AmountText(RewardCode code, float amount) {
    if (code == RewardCode::UnlimitedLives)
        return MinutesText(std::lround(amount * 60));
    return fmt::format("x{}", std::lround(amount));
}

void PassItem::InitFree(const PassReward& config, int index) {
    Init(config, index, &PassItem::OnClaimFree);
}

void PassItem::InitGold(const PassReward& config, int index) {
    Init(config, index, &PassItem::OnClaimGold);
}

// `claim` is the method that the button will run, on this cell.
void PassItem::Init(const PassReward& config, int index, void (PassItem::*claim)()) {
    m_rewordConfig = config;
    m_index = index;
    // A box hides what is in it: its own picture replaces the reward's, and the amount is blanked.
    if (config.giftBox != 0) {
        m_imgIcon->sprite = LoadSprite(fmt::format("reward/lihe{}", config.giftBox));
        if (m_textNum)
            m_textNum->SetText("");
    } else if (!config.contents.empty()) {
        // The cell pictures the first entry alone; claiming still grants the whole of the
        // contents.
        const auto& [code, amount] = *config.contents.begin();
        m_imgIcon->sprite = LoadSprite(fmt::format("reward/tool{}", static_cast<int>(code)));
        if (m_textNum)
            m_textNum->SetText(AmountText(code, amount));
    }
    m_btnClaim->clicked.Connect(this, [this, claim] { (this->*claim)(); });
}

void PassItem::SetClaim(bool isClaim) {
    SetActive(m_btnClaim, !isClaim);
    SetActive(m_spGou, isClaim);
}

void PassItem::SetUnLock() {
    if (m_objLock)
        m_objLock->SetActive(false);
}

void PassItem::OnClaimFree() {
    Claim(&SingleData::passFreeClaimList, m_index, m_rewordConfig.contents);
}

void PassItem::OnClaimGold() {
    Claim(&SingleData::passGoldClaimList, m_index, m_rewordConfig.contents);
}

void PassItem::OnClainFirst() {
    // Needs neither m_index nor m_rewordConfig, so this cell works without Init.
    Claim(&SingleData::passFreeClaimList, kFirstGiftLevel, kFirstGift);
}

void PassItem::Claim(std::vector<int> SingleData::*list, int level, const RewardDict& reward) {
    PlaySound("ui_booster");
    (Single().*list).push_back(level);
    // The level is recorded and the button hidden before the popup opens, so the save requested by
    // the grant covers the claim, and the button cannot claim it twice.
    SetClaim(true);
    RewardLayer::Open(Canvas(), reward);
}

}  // namespace hearthside
