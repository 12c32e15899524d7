#include "engine/core/Registry.h"

#include <algorithm>

namespace hearthside {

Registry::~Registry() {
    // Latest first: an object may still use those that it found when it was made.
    while (!m_objects.empty()) {
        const std::shared_ptr<void> last = std::move(m_objects.back());
        m_objects.pop_back();
        std::ranges::replace(m_slots, last.get(), nullptr);
    }
}

std::size_t Registry::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void Registry::Store(std::size_t slot, std::shared_ptr<void> object) {
    m_slots.resize(std::max(m_slots.size(), slot + 1));
    m_slots[slot] = object.get();
    m_objects.push_back(std::move(object));
}

}  // namespace hearthside
