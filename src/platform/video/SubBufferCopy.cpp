#include "platform/video/SubBufferCopy.h"

#include <cmath>
#include <string_view>

#include <SDL.h>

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
    if (!getDisplay || !getDrawable || !getContext || !queryContext || !queryExtensions || !copy)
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
    return SubBufferCopy(display, drawable, copy);
}

void SubBufferCopy::Show(const Rect& area, int height) const {
    const int left = static_cast<int>(std::floor(area.min.x));
    const int top = static_cast<int>(std::floor(area.min.y));
    const int right = static_cast<int>(std::ceil(area.max.x));
    const int bottom = static_cast<int>(std::ceil(area.max.y));
    // The extension counts from the bottom left.
    m_copy(m_display, m_drawable, left, height - bottom, right - left, bottom - top);
}

}  // namespace hearthside
