/*
 * Turns SDL events into calls on the application. `DeliverEvents` waits for the first event and
 * then drains the queue through `Deliver`, which passes keys and window changes to methods of
 * their own. Pointer positions are scaled by the size that the stage holds, so the stage must hear
 * of the drawable size at the start and after each change.
 */
#include "platform/Window.h"

#include <SDL_image.h>

namespace hearthside {
namespace {

constexpr glm::ivec2 kSmallestSize{320, 180};

}  // namespace

Window::Window(SDL_Window& window, Application& application) : m_window(window), m_application(application) {
    if (const Sprite icon = LoadSprite("start/icon")) {
        // The bytes and the stream are temporaries that last until this statement ends. That is
        // enough, because the decoded surface has its own pixels and `SDL_FALSE` leaves closing
        // the stream to its handle.
        const Surface picture(IMG_Load_RW(StreamOf(icon->readFile()).get(), SDL_FALSE));
        SDL_SetWindowIcon(&window, picture.get());
    }
    SDL_SetWindowMinimumSize(&window, kSmallestSize.x, kSmallestSize.y);
    SDL_ShowWindow(&window);
    application.GetStage().SetWindowSize(SizeInPixels());
}

// With the default patience of zero this only polls. Events that arrive during the draining are
// delivered in the same call.
bool Window::DeliverEvents(std::chrono::milliseconds patience) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(patience.count())))
        return false;
    do {
        Deliver(event);
    } while (SDL_PollEvent(&event));
    return true;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(&m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Deliver(const SDL_Event& event) {
    Input& input = m_application.GetInput();
    switch (event.type) {
    case SDL_QUIT: m_application.Quit(); break;
    case SDL_WINDOWEVENT: DeliverChange(event.window.event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: DeliverKey(event.key); break;
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    case SDL_MOUSEMOTION: input.PointerMove(ToPixels(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        input.Wheel(ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PointerDown(ToPixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PointerUp(ToPixels(event.button.x, event.button.y));
        break;
    }
}

void Window::DeliverKey(const SDL_KeyboardEvent& key) {
    Input& input = m_application.GetInput();
    const bool isDown = key.state == SDL_PRESSED;
    const SDL_Keycode code = key.keysym.sym;
    // Escape is passed on as a state, both down and up. The editing keys act on the press alone,
    // and as SDL repeats key-down events for a held key, holding Backspace goes on deleting.
    if (code == SDLK_ESCAPE)
        input.SetBackKey(isDown);
    else if (isDown && code == SDLK_BACKSPACE)
        input.Press(EditKey::Backspace);
    else if (isDown && (code == SDLK_RETURN || code == SDLK_KP_ENTER))
        input.Press(EditKey::Enter);
}

void Window::DeliverChange(Uint8 change) {
    switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        m_application.GetStage().SetWindowSize(SizeInPixels());
        // Even when it ends where it was, the window may have shown another size in between.
        m_isDamaged = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED: m_isDamaged = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: m_application.SetForeground(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: m_application.SetForeground(false); break;
    }
}

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(&m_window, &size.x, &size.y);
    return size;
}

Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(&m_window, &points.x, &points.y);
    // In a window 800 points wide with 1600 pixels, x = 400 becomes 400 * 1600 / 800 = 800.
    return Vec2(x, y) * Vec2(m_application.GetStage().WindowSize()) / Vec2(points);
}

}  // namespace hearthside
