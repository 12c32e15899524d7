#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace hearthside {

/// Holds one object of each type for the running application. All state that outlives a scene lives
/// here and not in statics, so a process can start one game after another.
class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    ~Registry();

    /// Makes the object on first use.
    template <class T>
    T& Get() {
        if (T* found = Find<T>())
            return *found;
        return Put(std::make_shared<T>());
    }

    /// Supplies the object, typically the implementation of an interface.
    template <class T>
    T& Put(std::shared_ptr<T> object) {
        Store(SlotOf<T>(), object);
        return *object;
    }

    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < m_slots.size() ? static_cast<T*>(m_slots[slot]) : nullptr;
    }

private:
    static std::size_t NewSlot();

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    void Store(std::size_t slot, std::shared_ptr<void> object);

    std::vector<void*> m_slots;
    std::vector<std::shared_ptr<void>> m_objects;
};

/// The registry of the running application.
Registry& Singletons();

/// The base of a manager that is made on first use and lives as long as the application.
template <class T>
class BaseSingleton : public Object {
public:
    static T& Instance() { return Singletons().Get<T>(); }
};

}  // namespace hearthside
