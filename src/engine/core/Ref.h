#pragma once

#include <concepts>
#include <memory>
#include <source_location>

namespace hearthside {

/// Gives up the callback in progress, which the engine then reports as a problem.
[[noreturn]] void ThrowDeadReference(std::source_location where = std::source_location::current());

/// A weak reference to an `Object`. It tests false when it is empty or its object has been destroyed.
/// Following it in that state is a reported problem and skips the rest of the callback, never a crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : m_object(object), m_isAlive(object ? object->Lifeline() : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
        : m_object(other.Get()), m_isAlive(other.m_isAlive) {}

    explicit operator bool() const { return m_isAlive && *m_isAlive; }
    /// Null when the reference tests false.
    T* Get() const { return *this ? m_object : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this)
            ThrowDeadReference();
        return m_object;
    }

    /// All references that test false are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;

    T* m_object = nullptr;
    std::shared_ptr<const bool> m_isAlive;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace hearthside
