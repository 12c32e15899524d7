#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/core/Result.h"

namespace hearthside {

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

/// A C library's handle, released by the function that the library names for it.
template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Stream = Handle<SDL_RWops, SDL_RWclose>;

/// Null for no bytes, which otherwise must outlive it.
inline Stream StreamOf(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

inline Failure SdlFailure(const std::string& what) {
    return {what + ": " + SDL_GetError()};
}

/// Keeps one of SDL's subsystems running. It tests false when that could not start.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : m_flag(flag), m_isRunning(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (m_isRunning)
            SDL_QuitSubSystem(m_flag);
    }

    explicit operator bool() const { return m_isRunning; }

private:
    Uint32 m_flag;
    bool m_isRunning;
};

}  // namespace hearthside
