#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace hearthside {

/// A list of listeners, called at once and in the order in which they were added. A listener ends
/// with its owner. One that is added or removed during a dispatch counts from the next dispatch.
template <class... Arguments>
class Signal {
public:
    void Connect(const Ref<Object>& owner, std::function<void(Arguments...)> listener) {
        std::erase_if(m_listeners, [](const Listener& old) { return !old.owner; });
        m_listeners.push_back({owner, std::move(listener)});
    }

    /// Removes every listener of `owner`.
    void Disconnect(const Ref<Object>& owner) {
        std::erase_if(m_listeners, [&](const Listener& listener) { return listener.owner == owner; });
    }

    void Emit(Arguments... arguments) const {
        for (const Listener& listener : std::vector(m_listeners)) {
            if (listener.owner)
                Guard([&] { listener.call(arguments...); });
        }
    }

private:
    struct Listener {
        Ref<Object> owner;
        std::function<void(Arguments...)> call;
    };

    std::vector<Listener> m_listeners;
};

}  // namespace hearthside
