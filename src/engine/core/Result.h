#pragma once

#include <string>
#include <variant>

namespace hearthside {

/// Why an operation on outside input failed, in words fit for the log.
struct Failure {
    std::string reason;
};

/// A value, or the reason why there is none. `Result<>` only tells success from failure.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}

    explicit operator bool() const { return m_state.index() == 0; }
    T& operator*() { return std::get<T>(m_state); }
    const T& operator*() const { return std::get<T>(m_state); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const std::string& Reason() const { return std::get<Failure>(m_state).reason; }

private:
    std::variant<T, Failure> m_state;
};

}  // namespace hearthside
