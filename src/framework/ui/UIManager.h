#pragma once

#include <any>

#include "engine/core/Registry.h"
#include "engine/scene/Node.h"

namespace hearthside {

/// The queue of popups that must not overlap. Only the first is shown; a popup raises `ON_NEXT_UI`
/// when it closes. One that is destroyed without doing so is dropped, and the next shows all the same.
class UIManager : public BaseSingleton<UIManager> {
public:
    UIManager();

    /// Queues a popup that the caller has just instantiated.
    void AddUIList(const NodeRef& popup);
    /// Takes a popup out of the queue without showing the next.
    void RemoveUIList(const NodeRef& popup);
    void ClearUIList() { m_uiList.clear(); }

private:
    void NextUIShow(const std::any& closing);
    void DropDeadPopups();
    void ShowFirst();

    std::vector<Ref<Node>> m_uiList;
};

}  // namespace hearthside
