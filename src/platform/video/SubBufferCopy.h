#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace hearthside {

/// Shows part of the back buffer in the window, where the OpenGL of an X display offers it, as most
/// drivers without a graphics card do. Since the buffers are then never swapped, the back buffer keeps
/// the last frame, and a frame in which a button pulses is drawn and sent only where it pulses. A full
/// copy each frame instead would cost a machine without a GPU most of a core.
///
/// Such a driver takes the window's size for the back buffer only at the first drawing after a swap,
/// and copies blindly: a part that lies outside the back buffer kills the game with an X error, and
/// one of a buffer larger than the window lands too low. So the buffer is measured before it is used.
class SubBufferCopy {
public:
    /// Of the context that is current; none where it can't.
    static std::optional<SubBufferCopy> OfCurrentContext();

    /// Whether the back buffer of the current context is `size` pixels: once something was drawn since
    /// the last swap, as the driver takes its size then.
    bool HasSize(glm::ivec2 size) const;
    /// `area` is in pixels from the top left of a back buffer of `size`, which it must have; what lies
    /// outside that is left out.
    void Show(const Rect& area, glm::ivec2 size) const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using ReadPixels = void (*)(int x, int y, int width, int height, unsigned format, unsigned type,
                                void* pixels);
    using PixelStore = void (*)(unsigned name, int value);

    SubBufferCopy(void* display, unsigned long drawable, Copy copy, ReadPixels readPixels,
                  PixelStore pixelStore)
        : m_display(display),
          m_drawable(drawable),
          m_copy(copy),
          m_readPixels(readPixels),
          m_pixelStore(pixelStore) {}

    void* m_display;
    unsigned long m_drawable;
    Copy m_copy;
    ReadPixels m_readPixels;
    PixelStore m_pixelStore;
};

}  // namespace hearthside
