#include "platform/video/SubBufferCopy.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <SDL.h>
#include <SDL_opengl.h>

namespace hearthside {
namespace {

/// From the OpenGL extension for X; the names are looked up rather than linked, since SDL may as well
/// have started another kind of context.
using GetCurrentDisplay = void* (*)();
using GetCurrentDrawable = unsigned long (*)();
using GetCurrentContext = void* (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);
constexpr int kScreenAttribute = 0x800C;
constexpr std::string_view kExtension = "GLX_MESA_copy_sub_buffer";

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool IsNamed(std::string_view names, std::string_view name) {
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = std::min(names.find(' ', start), names.size());
        if (names.substr(start, end - start) == name)
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<SubBufferCopy> SubBufferCopy::OfCurrentContext() {
    if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11")
        return std::nullopt;
    const auto getDisplay = Find<GetCurrentDisplay>("glXGetCurrentDisplay");
    const auto getDrawable = Find<GetCurrentDrawable>("glXGetCurrentDrawable");
    const auto getContext = Find<GetCurrentContext>("glXGetCurrentContext");
    const auto queryContext = Find<QueryContext>("glXQueryContext");
    const auto queryExtensions = Find<QueryExtensions>("glXQueryExtensionsString");
    const auto copy = Find<Copy>("glXCopySubBufferMESA");
    const auto readPixels = Find<ReadPixels>("glReadPixels");
    const auto pixelStore = Find<PixelStore>("glPixelStorei");
    if (!getDisplay || !getDrawable || !getContext || !queryContext || !queryExtensions || !copy ||
        !readPixels || !pixelStore)
        return std::nullopt;
    void* display = getDisplay();
    void* context = getContext();
    const unsigned long drawable = getDrawable();
    int screen = 0;
    if (!display || !context || !drawable || queryContext(display, context, kScreenAttribute, &screen) != 0)
        return std::nullopt;
    const char* extensions = queryExtensions(display, screen);
    if (!extensions || !IsNamed(extensions, kExtension))
        return std::nullopt;
    return SubBufferCopy(display, drawable, copy, readPixels, pixelStore);
}

bool SubBufferCopy::HasSize(glm::ivec2 size) const {
    // The driver reads nothing of what lies outside the buffer. So of the four pixels around the top
    // right corner of a buffer of that size, it must read the one inside alone, which a read over
    // either of two fillings tells apart from one that kept the filling. SDL leaves its packing behind.
    m_pixelStore(GL_PACK_ALIGNMENT, 4);
    m_pixelStore(GL_PACK_ROW_LENGTH, 2);
    m_pixelStore(GL_PACK_SKIP_PIXELS, 0);
    m_pixelStore(GL_PACK_SKIP_ROWS, 0);
    constexpr std::array<std::uint32_t, 2> kFillings{0x00000000, 0xffffffff};
    std::array<bool, 4> isRead{};
    for (const std::uint32_t filling : kFillings) {
        std::array<std::uint32_t, 4> pixels;
        pixels.fill(filling);
        m_readPixels(size.x - 1, size.y - 1, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (std::size_t i = 0; i < pixels.size(); ++i)
            isRead[i] = isRead[i] || pixels[i] != filling;
    }
    // From the bottom left: the corner, the pixel right of it, and the two above.
    return isRead == std::array{true, false, false, false};
}

void SubBufferCopy::Show(const Rect& area, glm::ivec2 size) const {
    const Rect inside = area.Intersection(Rect{{0, 0}, Vec2(size)});
    if (inside.IsEmpty())
        return;
    const int left = static_cast<int>(std::floor(inside.min.x));
    const int top = static_cast<int>(std::floor(inside.min.y));
    const int right = static_cast<int>(std::ceil(inside.max.x));
    const int bottom = static_cast<int>(std::ceil(inside.max.y));
    // The extension counts from the bottom left.
    m_copy(m_display, m_drawable, left, size.y - bottom, right - left, bottom - top);
}

}  // namespace hearthside
