/*
 * Keeps one signal for each event type and uses the enum's value as its index, so the numbering
 * must start at 0 and `DAILY_DOT_CHANGE` must stay last.
 */
#include "framework/core/EventMgr.h"

namespace hearthside {

void EventMgr::AddEventListener(EventType tag, const Ref<Object>& owner, Listener listener) {
    m_events[static_cast<std::size_t>(tag)].Connect(owner, std::move(listener));
}

void EventMgr::RemoveEventListener(EventType tag, const Ref<Object>& owner) {
    m_events[static_cast<std::size_t>(tag)].Disconnect(owner);
}

void EventMgr::TriggerEvent(EventType tag, const std::any& payload) {
    m_events[static_cast<std::size_t>(tag)].Emit(payload);
}

}  // namespace hearthside
