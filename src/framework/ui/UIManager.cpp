/*
 * Keeps popups in a queue whose front is the one on show. A popup leaves by raising `ON_NEXT_UI`
 * or by dying, which a check in every frame notices; either way the new front is activated.
 */
#include "framework/ui/UIManager.h"

#include "framework/core/EventMgr.h"

namespace hearthside {

UIManager::UIManager() {
    EventMgr::Instance().AddEventListener(EventType::ON_NEXT_UI, this,
                                          [this](const std::any& closing) { NextUIShow(closing); });
    EveryFrame([this] { DropDeadPopups(); });
}

void UIManager::AddUIList(const NodeRef& popup) {
    if (!popup)
        return;
    // Dead entries go first, or the new popup would be hidden behind them.
    DropDeadPopups();
    if (!m_uiList.empty())
        popup->SetActive(false);
    m_uiList.push_back(popup);
}

void UIManager::RemoveUIList(const NodeRef& popup) {
    if (popup && std::erase(m_uiList, Ref<Node>(popup)) > 0)
        Log("RemoveUIList!");
}

void UIManager::NextUIShow(const std::any& closing) {
    if (const auto* popup = std::any_cast<Ref<Node>>(&closing); popup && std::erase(m_uiList, *popup) > 0)
        Log("ui list contains obj!");
    DropDeadPopups();
    ShowFirst();
}

void UIManager::DropDeadPopups() {
    // Read before the erase, which removes the evidence; a death further back changes nothing on
    // show.
    const bool firstIsDead = !m_uiList.empty() && !m_uiList.front();
    std::erase(m_uiList, Ref<Node>());
    if (firstIsDead)
        ShowFirst();
}

void UIManager::ShowFirst() {
    if (!m_uiList.empty())
        m_uiList.front()->SetActive(true);
}

}  // namespace hearthside
