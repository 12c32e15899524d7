#include "platform/video/SdlGraphics.h"

#include <utility>

#include "platform/QuietTerminal.h"
#include "platform/video/GlPainter.h"

namespace hearthside {
namespace {

/// Whether the OpenGL of the current context is a rasteriser on the processor, which draws at a cost
/// by the pixel and wakes every core for each frame.
bool IsOpenGlInSoftware() {
    using GetString = const unsigned char* (*)(unsigned name);
    constexpr unsigned kRendererName = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
    if (!name)
        return false;
    const std::string_view renderer(name);
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("Software Rasterizer") != std::string_view::npos;
}

/// The window's pixels as the processor draws them: 32 bits, with red, green and blue where a bitmap
/// has them.
std::optional<PixelRows> RowsOf(SDL_Surface* surface) {
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xFF0000 ||
        surface->format->Gmask != 0xFF00 || surface->format->Bmask != 0xFF || surface->pitch % 4 != 0)
        return std::nullopt;
    return PixelRows{
        static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, {surface->w, surface->h}};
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
    if (const Result<> started = Start(title, size, true); !started)
        return Failure{started.Reason()};
    m_hasDisplay = true;
    if (!m_drawnByProcessor)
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
    if (m_drawnByProcessor) {
        ShowDrawnByProcessor(frame.windowSize, std::move(changed), isWindowDamaged);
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
        changedPixels += area.Area();
    // Past this, drawing straight into the window costs less than drawing aside and copying.
    constexpr double kLargestChange = 0.5;
    if (changedPixels > screen.Area() * kLargestChange || !HasCanvas(frame.windowSize)) {
        m_isCanvasCurrent = false;
        m_renderer->Submit({&screen, 1});
        m_drawnPixels = screen.Area();
    } else {
        m_painter->SetTarget(m_canvas.get());
        if (!std::exchange(m_isCanvasCurrent, true))
            changed = {screen};
        m_renderer->Submit(changed);
        m_painter->SetTarget(nullptr);
        const SDL_Rect all = PixelsOf(screen);
        m_painter->Copy(*m_canvas, all);
        for (const Rect& area : changed)
            m_drawnPixels += area.Area();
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
    for (const Rect& area : changed)
        m_drawnPixels += area.Area();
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

void SdlGraphics::ShowDrawnByProcessor(glm::ivec2 windowSize, std::vector<Rect> changed,
                                       bool isWindowDamaged) {
    SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
    const std::optional<PixelRows> pixels = RowsOf(surface);
    if (!pixels) {
        // The surface drawn on last may be gone with it.
        m_drawnByProcessor->SetWindow({});
        m_renderer->Submit({});
        return;
    }
    const Rect screen{{0, 0}, windowSize};
    // A window that changes size, even back to the size it had, has a new surface, which may lie where
    // the last one did: the one that holds the frame shown last carries a mark.
    if (std::exchange(surface->userdata, this) != this || pixels->size != windowSize)
        changed = {screen};
    m_drawnByProcessor->SetWindow(*pixels);
    m_renderer->Submit(changed);
    std::vector<SDL_Rect> sent;
    for (const Rect& area : changed)
        m_drawnPixels += area.Area();
    for (const Rect& area : isWindowDamaged ? std::vector{screen} : changed)
        sent.push_back(PixelsOf(area));
    SDL_UpdateWindowSurfaceRects(m_window.get(), sent.data(), static_cast<int>(sent.size()));
    if (pixels->size != windowSize)
        surface->userdata = nullptr;
}

bool SdlGraphics::HasCanvas(glm::ivec2 size) {
    if (m_canvasSize == size)
        return m_canvas != nullptr;
    m_isCanvasCurrent = false;
    m_canvasSize = size;
    m_canvas = m_painter->MakeTarget(size);
    return m_canvas != nullptr;
}

Result<std::string> SdlGraphics::Capture(const DrawList& frame) {
    if (!m_renderer) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (const Result<> started = Start("", {1, 1}, false); !started)
            return Failure{started.Reason()};
    }
    const glm::ivec2 size = frame.windowSize;
    const OwnedTexture target = m_painter->MakeTarget(size);
    const Surface drawn(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, Bitmap::kFormat));
    Texture* shown = m_painter->Target();
    if (!target || !drawn || !m_painter->SetTarget(target.get()))
        return SdlFailure("can't draw aside");
    m_renderer->Draw(frame);
    const bool isRead = m_painter->Read({0, 0, size.x, size.y}, drawn->pixels, drawn->pitch);
    m_painter->SetTarget(shown);
    const Surface picture(isRead ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    if (!picture)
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

Result<> SdlGraphics::Start(const std::string& title, glm::ivec2 size, bool isShown) {
    const QuietTerminal quiet;
    if (!m_video.emplace(SDL_INIT_VIDEO))
        return SdlFailure("no display");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    m_window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window)
        return SdlFailure("can't open a window");
    ChoosePainter(isShown);
    if (!m_painter)
        return SdlFailure("can't start OpenGL");
    KeepGraphicsDriversLoaded();
    m_renderer.emplace(*m_painter, m_fonts);
    return {};
}

void SdlGraphics::ChoosePainter(bool isShown) {
    // A capture may have started the processor's before.
    m_drawnByProcessor = nullptr;
    const auto startOpenGl = [this] {
        m_context.reset(
            SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        return m_context != nullptr;
    };
    if (m_painting != Painting::Processor && startOpenGl() &&
        (m_painting == Painting::OpenGl || !IsOpenGlInSoftware())) {
        m_painter = std::make_unique<GlPainter>(*m_context);
        return;
    }
    // The window's surface can't be had while a renderer draws in it. Where it isn't of the bitmaps'
    // kind, OpenGL draws after all.
    m_context.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (isShown && !RowsOf(SDL_GetWindowSurface(m_window.get()))) {
        if (startOpenGl())
            m_painter = std::make_unique<GlPainter>(*m_context);
        return;
    }
    auto painter = std::make_unique<CpuPainter>();
    m_drawnByProcessor = painter.get();
    m_painter = std::move(painter);
}

}  // namespace hearthside
