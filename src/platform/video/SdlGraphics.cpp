#include "platform/video/SdlGraphics.h"

#include <dlfcn.h>
#include <link.h>
#include <utility>

#include <SDL_image.h>

#include "platform/QuietTerminal.h"

namespace hearthside {
namespace {

/// SDL unloads the graphics drivers with its video, and they would leak their tables each time.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

Result<std::string> EncodePng(SDL_Surface& picture) {
    // Room for pixels that don't compress at all.
    std::string png(static_cast<std::size_t>(picture.pitch + 1) * picture.h * 9 / 8 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    if (IMG_SavePNG_RW(&picture, stream.get(), SDL_FALSE) != 0)
        return SdlFailure("can't encode the picture");
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

double AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : double{rect.Size().x} * rect.Size().y;
}

}  // namespace

Result<SDL_Window*> SdlGraphics::OpenWindow(const std::string& title, glm::ivec2 size) {
    // Left to itself, SDL would end on a driver that shows nothing. The environment can still ask for it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    // A window among others, rather than a game that takes the desktop over.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (const Result<> started = Start(title, size); !started)
        return Failure{started.Reason()};
    m_hasDisplay = true;
    m_subBufferCopy = SubBufferCopy::OfCurrentContext();
    return m_window.get();
}

void SdlGraphics::Present(const DrawList& frame, bool isWindowDamaged) {
    SDL_Renderer* context = m_context.get();
    const Rect screen{{0, 0}, frame.windowSize};
    std::vector<Rect> changed = m_renderer->PrepareToShow(frame);
    m_drawnPixels = 0;
    if (changed.empty() && !isWindowDamaged) {
        // What changed is hidden or transparent.
        m_renderer->Submit({});
        return;
    }
    if (m_subBufferCopy) {
        ShowInPlace(frame.windowSize, std::move(changed), isWindowDamaged);
        return;
    }
    if (isWindowDamaged && !m_isCanvasCurrent)
        changed = {screen};
    double changedPixels = 0;
    for (const Rect& area : changed)
        changedPixels += AreaOf(area);
    // Past this, drawing straight into the window costs less than drawing aside and copying.
    constexpr double kLargestChange = 0.5;
    if (changedPixels > AreaOf(screen) * kLargestChange || !HasCanvas(frame.windowSize)) {
        m_isCanvasCurrent = false;
        m_renderer->Submit({&screen, 1});
        m_drawnPixels = AreaOf(screen);
    } else {
        SDL_SetRenderTarget(context, m_canvas.get());
        if (!std::exchange(m_isCanvasCurrent, true))
            changed = {screen};
        m_renderer->Submit(changed);
        SDL_SetRenderTarget(context, nullptr);
        SDL_RenderCopy(context, m_canvas.get(), nullptr, nullptr);
        for (const Rect& area : changed)
            m_drawnPixels += AreaOf(area);
    }
    SDL_RenderPresent(context);
}

void SdlGraphics::ShowInPlace(glm::ivec2 windowSize, std::vector<Rect> changed, bool isWindowDamaged) {
    SDL_Renderer* context = m_context.get();
    const Rect screen{{0, 0}, windowSize};
    // The back buffer takes the window's new size at the first drawing after a swap. Before that, it
    // holds the frame shown last, so a swap shows nothing new.
    if (m_backBufferSize && *m_backBufferSize != windowSize) {
        SDL_RenderPresent(context);
        m_backBufferSize.reset();
    }
    if (!m_backBufferSize)
        m_isBackBufferCurrent = false;
    if (!std::exchange(m_isBackBufferCurrent, true))
        changed = {screen};
    m_renderer->Submit(changed);
    SDL_RenderFlush(context);
    for (const Rect& area : changed)
        m_drawnPixels += AreaOf(area);
    if (!m_backBufferSize && m_subBufferCopy->HasSize(windowSize))
        m_backBufferSize = windowSize;
    if (m_backBufferSize) {
        for (const Rect& area : isWindowDamaged ? std::vector{screen} : changed)
            m_subBufferCopy->Show(area, windowSize);
        return;
    }
    // The window changed size again since the buffer took it, and says so in an event to come. A
    // swap shows the buffer, whatever its size.
    SDL_RenderPresent(context);
    m_isBackBufferCurrent = false;
}

bool SdlGraphics::HasCanvas(glm::ivec2 size) {
    if (m_canvasSize == size)
        return m_canvas != nullptr;
    m_isCanvasCurrent = false;
    m_canvasSize = size;
    m_canvas.reset(
        SDL_CreateTexture(m_context.get(), Bitmap::kFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!m_canvas)
        return false;
    SDL_SetTextureBlendMode(m_canvas.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(m_canvas.get(), SDL_ScaleModeNearest);
    return true;
}

Result<std::string> SdlGraphics::Capture(const DrawList& frame) {
    if (!m_renderer) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (const Result<> started = Start("", {1, 1}); !started)
            return Failure{started.Reason()};
    }
    SDL_Renderer* context = m_context.get();
    const glm::ivec2 size = frame.windowSize;
    const Texture target(
        SDL_CreateTexture(context, Bitmap::kFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!target || !picture || SDL_SetRenderTarget(context, target.get()) != 0)
        return SdlFailure("can't draw aside");
    m_renderer->Draw(frame);
    const int error =
        SDL_RenderReadPixels(context, nullptr, picture->format->format, picture->pixels, picture->pitch);
    SDL_SetRenderTarget(context, nullptr);
    if (error != 0)
        return SdlFailure("can't read the frame");
    return EncodePng(*picture);
}

void SdlGraphics::Preload(const std::vector<Sprite>& pictures) {
    if (!m_hasDisplay)
        return;
    for (const Sprite& picture : pictures) {
        if (picture)
            m_renderer->Preload(picture);
    }
}

Result<> SdlGraphics::Start(const std::string& title, glm::ivec2 size) {
    const QuietTerminal quiet;
    if (!m_video.emplace(SDL_INIT_VIDEO))
        return SdlFailure("no display");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    m_window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window)
        return SdlFailure("can't open a window");
    m_context.reset(
        SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!m_context)
        return SdlFailure("can't start OpenGL");
    KeepLibrariesLoaded();
    m_renderer.emplace(*m_context, m_fonts);
    return {};
}

}  // namespace hearthside
