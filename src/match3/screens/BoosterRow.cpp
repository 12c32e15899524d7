/*
 * Shows the booster stock and turns taps into choices for the next level. Show has to run first,
 * as it takes the level and the counts that OnToolClick goes by. A tap on an open booster toggles
 * it if the player owns one and otherwise opens the purchase, whose callback chooses it.
 */
#include "match3/screens/BoosterRow.h"

#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "match3/screens/PropLayer.h"

namespace hearthside {
namespace {

const Registration<BoosterRow> kRegistration("BoosterRow");

constexpr Colour kFreeColour{0, 1, 0, 1};

}  // namespace

void BoosterRow::Describe(Schema& schema) {
    schema.Field("Text_Level", &BoosterRow::m_textLevel);
    schema.Field("toolBgs", &BoosterRow::m_toolBgs);
    schema.Field("toolIcon", &BoosterRow::m_toolIcon);
    schema.Field("toolAdd", &BoosterRow::m_toolAdd);
    schema.Field("toolText", &BoosterRow::m_toolText);
    schema.Field("addSp", &BoosterRow::m_addSp);
    schema.Field("toolBgSp", &BoosterRow::m_toolBgSp);
    schema.Handler("OnToolClick", &BoosterRow::OnToolClick);
}

void BoosterRow::Show() {
    m_gameLevel = Globals().curLevel;
    m_textLevel->SetText(fmt::format("{} {}", TextOr("level", "Level"), m_gameLevel));
    for (int i = 0; i < kBoosterCount; ++i) {
        m_toolNums[i] = Wallet().toolNums[i];
        ShowToolCount(m_toolNums[i], *m_toolAdd[i], *m_toolText[i], m_addSp);
        // Comes after ShowToolCount, so that a locked booster ends up with its badge and count
        // hidden whatever the stock is.
        if (m_gameLevel < kToolSlots[i].unlockLevel) {
            m_toolBgs[i]->sprite = m_toolBgSp[kLockedLook];
            SetActive(m_toolIcon[i], false);
            SetActive(m_toolText[i], false);
            SetActive(m_toolAdd[i], false);
        }
    }
}

void BoosterRow::LabelAsFree(int index) {
    m_toolText.at(index)->SetText(Translate("booster_free"));
    m_toolText[index]->colour = kFreeColour;
}

void BoosterRow::OnToolClick(int index) {
    PlayButtonSound();
    // A booster opens at its unlock level itself. Below it the tap ends with a tip, before
    // `tapped` is raised.
    if (const int unlockLevel = kToolSlots.at(index).unlockLevel; m_gameLevel < unlockLevel)
        return Utils::showTip(Translate("booster_locked", std::to_string(unlockLevel)));
    tapped.Emit();
    if (m_toolNums.at(index) > 0)
        SetChosen(index, !m_isUse[index]);
    else
        PropLayer::Open(GetNode().Parent(), index, WhileAlive([this, index] { BuyCallBack(index); }));
}

void BoosterRow::BuyCallBack(int index) {
    // The count is read from the wallet again, and the booster just obtained is chosen without
    // another tap.
    m_toolNums[index] = Wallet().toolNums[index];
    m_toolText[index]->SetNumber(m_toolNums[index]);
    SetChosen(index, true);
}

void BoosterRow::SetChosen(int index, bool isChosen) {
    // Both copies must agree: m_isUse decides what the next tap toggles to, and bringBoosts is
    // what GameTool reads and clears at the level's start.
    m_isUse[index] = Globals().bringBoosts[index] = isChosen;
    m_toolBgs[index]->sprite = m_toolBgSp[isChosen ? kChosenLook : kNormalLook];
    m_toolAdd[index]->sprite = m_addSp[isChosen ? kChosenBadge : kCountBadge];
    SetActive(m_toolText[index], !isChosen);
}

}  // namespace hearthside
