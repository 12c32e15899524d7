#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace hearthside {

/// Shows part of the back buffer in the window, where the OpenGL of an X display offers it, as most
/// drivers without a graphics card do. Since the buffers are then never swapped, the back buffer keeps
/// the last frame, and a frame in which a button pulses is drawn and sent only where it pulses. A full
/// copy each frame instead would cost a machine without a GPU most of a core.
class SubBufferCopy {
public:
    /// Of the context that is current; none where it can't.
    static std::optional<SubBufferCopy> OfCurrentContext();

    /// `area` is in pixels from the top left of a window `height` pixels high.
    void Show(const Rect& area, int height) const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SubBufferCopy(void* display, unsigned long drawable, Copy copy)
        : m_display(display), m_drawable(drawable), m_copy(copy) {}

    void* m_display;
    unsigned long m_drawable;
    Copy m_copy;
};

}  // namespace hearthside
