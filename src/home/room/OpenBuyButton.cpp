/*
 * Places a round button on an item and routes its tap. InitBuy and InitRestyle decide which of two
 * roles it has: a buy button opens a BuyPanel for the item's step, while a restyle button passes
 * the item to the home screen's stepMgr. Either has to run before the other methods, which read
 * the item it stores.
 */
#include "home/room/OpenBuyButton.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/sound/AudioManager.h"
#include "home/MainPanel.h"
#include "home/room/RoomRecords.h"

namespace hearthside {
namespace {

const Registration<OpenBuyButton> kRegistration("OpenBuyButton");

}  // namespace

void OpenBuyButton::Describe(Schema& schema) {
    schema.Field("btn_OpenBuy", &OpenBuyButton::btn_OpenBuy);
    schema.Field("mask", &OpenBuyButton::m_mask);
    schema.Field("ani_Quan", &OpenBuyButton::m_ani_Quan);
    schema.Field("hammer", &OpenBuyButton::m_hammer);
    schema.Field("icon", &OpenBuyButton::m_image);
    schema.Field("Text_num", &OpenBuyButton::m_text_num);
    schema.Field("Sp_Lock", &OpenBuyButton::m_sp_Lock);
    schema.Field("Sp_Refresh", &OpenBuyButton::m_sp_Refresh);
    schema.Handler("OnOpenBuyClick", &OpenBuyButton::OnOpenBuyClick);
}

void OpenBuyButton::InitBuy(int frontierIndex, StepObj& item) {
    MoveOnto(item);
    index = frontierIndex;
    // A step without an icon keeps the picture the button already has.
    if (item.selfStep->icon)
        m_image->sprite = item.selfStep->icon;
    // Comes after MoveOnto, which sets the item whose cost is compared.
    SetEnoughCost();
}

void OpenBuyButton::InitRestyle(StepObj& item) {
    MoveOnto(item);
    m_isUseMask = true;
    m_hammer->SetActive(false);
}

void OpenBuyButton::MoveOnto(StepObj& item) {
    m_stepObj = item;
    GetNode().SetWorldPosition(item.GetNode().WorldPosition());
}

void OpenBuyButton::SetEnoughCost() {
    m_ani_Quan->SetActive(RoomBalance() >= m_stepObj->selfStep->cost);
}

void OpenBuyButton::ShowRecord(const StepData& record) {
    m_mask->SetActive(!record.isUnlock);
    m_image->sprite = record.isUnlock ? m_sp_Refresh : m_sp_Lock;
    // A bought step with a videoIndex of 3 and no video watched shows "2/3". A videoIndex of 0
    // means that no style is behind a video, and the label stays empty.
    const bool hasLockedStyle = record.isUnlock && m_stepObj->selfStep->videoIndex > 0 && !record.watchVideo;
    m_text_num->SetText(hasLockedStyle ? "2/3" : "");
}

void OpenBuyButton::OnOpenBuyClick() {
    PlayButtonSound();
    const Ref<MainPanel> home = MainPanel::Live();
    if (m_isUseMask)
        return home->stepMgr->Restyle(*m_stepObj);
    // A bubble put away by a tap is merely deactivated, so it can be filled and shown again.
    if (!buyPanel)
        buyPanel = Instantiate<BuyPanel>("Prefabs/BuyPanel", home);
    buyPanel->Init(GetNode().WorldPosition(), *m_stepObj->selfStep, index);
}

void OpenBuyButton::OnDestroy() {
    // The bubble was created under the home screen, not under this button, so it has to be
    // destroyed explicitly.
    if (buyPanel)
        buyPanel->GetNode().Destroy();
}

}  // namespace hearthside
