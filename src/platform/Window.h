#pragma once

#include <chrono>

#include "engine/Application.h"
#include "platform/Sdl.h"

namespace hearthside {

/// Tells the application what happens to its window: the mouse stands for a finger, Escape for the back
/// key and the keyboard focus for the foreground. Closing it, SIGINT and SIGTERM ask it to quit.
class Window {
public:
    /// Dresses the window and shows it.
    Window(SDL_Window& window, Application& application);

    /// Waits at most `patience` for the first event. Returns whether any came.
    bool DeliverEvents(std::chrono::milliseconds patience = {});
    bool IsMinimised() const;
    /// Whether its pixels were lost since this was last asked.
    bool TakeDamage() { return std::exchange(m_isDamaged, false); }

private:
    void Deliver(const SDL_Event& event);
    void DeliverKey(const SDL_KeyboardEvent& key);
    void DeliverChange(Uint8 change);
    glm::ivec2 SizeInPixels() const;
    /// The desktop counts in points, which on a dense screen cover several pixels.
    Vec2 ToPixels(int x, int y) const;

    SDL_Window& m_window;
    Application& m_application;
    bool m_isDamaged = true;
};

}  // namespace hearthside
