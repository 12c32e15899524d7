/*
 * Uses a button's position in m_items as the language id, so one index marks the row, is stored
 * and picks the language. Select only draws the choice: OnStart calls it with the stored id, and
 * OnItemClick with the new one before storing it.
 */
#include "popups/settings/SetLanguage.h"

#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"

namespace hearthside {
namespace {

constexpr float kRoomForTick = 20;

const Registration<SetLanguage> kRegistration("SetLanguage");

}  // namespace

void SetLanguage::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("items", &SetLanguage::m_items);
    schema.Handler("OnItemClick", &SetLanguage::OnItemClick);
}

void SetLanguage::OnStart() {
    Popup::OnStart();
    Select(Single().languageId);
}

void SetLanguage::OnItemClick(int index) {
    Select(index);
    PlayButtonSound();
    // LoadLanguage takes no argument, so the new id is stored before the call.
    Single().languageId = index;
    LanguageMgr::Instance().LoadLanguage();
    RequestSave();
}

void SetLanguage::Select(int index) {
    // An index that matches no button leaves every row unticked and open to a click.
    for (int i = 0; i < std::ssize(m_items); ++i) {
        const bool isSelected = i == index;
        const Node& item = m_items[i]->GetNode();
        m_items[i]->interactable = !isSelected;
        // The tick says that it is chosen; it should not look unavailable as well.
        m_items[i]->isFlat = isSelected;
        item.Find("gou")->SetActive(isSelected);
        item.Find("Text")->anchoredPosition.x = isSelected ? kRoomForTick : 0;
    }
}

void SetLanguage::OnCloseClick() {
    // Without a screen from SetPreObj, closing shows nothing again.
    if (m_preObj)
        m_preObj->SetActive(true);
    Popup::OnCloseClick();
}

}  // namespace hearthside
