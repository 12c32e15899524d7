#pragma once

#include <any>
#include <array>

#include "engine/core/Registry.h"
#include "engine/core/Signal.h"

namespace hearthside {

/// The numbering is fixed. A comment gives the payload of those that have one.
enum class EventType {
    ON_HOUSE_ITEM_MOVE,
    ON_STEPBTN_CANCEL,
    ON_STEP_SELECTION_OPEN,
    ON_STEP_SELECTION_CLOSE,
    ON_LEVEL_CHANGED,  ///< int: the chapter's id
    ON_GOLD_CHANGED,
    ON_ENERGY_CHANGED,
    ON_DIAMOND_CHANGED,
    ON_BUY_STEP,  ///< BuyData
    JUMP_SCENE,
    SCROLL_TO_HOUSE,         ///< int: the room's id
    ON_SELECT_TOGGLE_CLICK,  ///< int: the style
    ON_NEXT_ROOM,
    HIDE_MAIN_BTN,
    SHOW_MAIN_BTN,
    SET_PROGRESS,
    REWARD_GIFTBOX,  ///< int: the gift box's type
    ON_GET_REWARD,   ///< RewardDict
    ON_UPDATE_GAME,
    ON_CHANGE_LANGUAGE,
    ON_BUY_GOLDPASS,
    ON_FESTIVAL_CHANGED,
    REWARD_MINIGARDEN,
    ON_NEXT_UI,  ///< Ref<Node>: the popup that is closing, or nothing
    LOAD_REWARD_AD,
    DEBUG_ADD_LOG,  ///< std::string: the line
    CUT_SCREEN_BACK,
    DAILY_DOT_CHANGE,
};

/// The bus by which screens reach each other. Listeners are called at once, in the order in which
/// they were added, and end with their owners.
class EventMgr : public BaseSingleton<EventMgr> {
public:
    using Listener = std::function<void(const std::any& payload)>;

    void AddEventListener(EventType tag, const Ref<Object>& owner, Listener listener);
    void RemoveEventListener(EventType tag, const Ref<Object>& owner);
    void TriggerEvent(EventType tag, const std::any& payload = {});

private:
    std::array<Signal<const std::any&>, static_cast<std::size_t>(EventType::DAILY_DOT_CHANGE) + 1> m_events;
};

inline void Raise(EventType tag, const std::any& payload = {}) {
    EventMgr::Instance().TriggerEvent(tag, payload);
}

/// Calls a method of `owner` on the event, with the payload if it takes one:
///
///     Listen(EventType::ON_GET_REWARD, this, &MainPanel::OnGetReward);
template <class Owner, class Class, class... Payload>
void Listen(EventType tag, Owner* owner, void (Class::*method)(Payload...)) {
    EventMgr::Instance().AddEventListener(
        tag, owner, [owner, method]([[maybe_unused]] const std::any& payload) {
            (owner->*method)(std::any_cast<const std::remove_cvref_t<Payload>&>(payload)...);
        });
}

}  // namespace hearthside
