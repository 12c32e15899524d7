#pragma once

#include "engine/host/Host.h"
#include "platform/video/AlphaMasks.h"
#include "platform/video/CpuPainter.h"
#include "platform/video/Renderer.h"
#include "platform/video/SubBufferCopy.h"

namespace hearthside {

/// Who draws: OpenGL where a graphics card does its drawing and the processor otherwise, or one of them
/// whatever the machine.
enum class Painting { Fastest, OpenGl, Processor };

/// Draws in a window once `OpenWindow` has made one. Without that it needs no display, and starts
/// SDL's video only for the first capture: most tests never pay for it.
class SdlGraphics : public Graphics {
public:
    explicit SdlGraphics(SdlFonts& fonts, Painting painting = Painting::Fastest)
        : m_fonts(fonts), m_painting(painting) {}

    /// The window is hidden, and lives as long as this does.
    Result<SDL_Window*> OpenWindow(const std::string& title, glm::ivec2 size);
    /// Shows a frame in the open window, unless it looks as the last did and the window kept its pixels.
    /// Where little changed, only that is drawn again: without a graphics card, a small pulse then costs
    /// little.
    void Present(const DrawList& frame, bool isWindowDamaged = false);
    /// In the last frame presented or captured.
    int TextureSwitches() const { return m_renderer ? m_renderer->TextureSwitches() : 0; }
    int QuadsInParts() const { return m_renderer ? m_renderer->QuadsInParts() : 0; }
    int QuadsDrawn() const { return m_renderer ? m_renderer->QuadsDrawn() : 0; }
    /// Drawn again for the last frame presented.
    double DrawnPixels() const { return m_drawnPixels; }
    /// Whether a frame that looks as the last is worth presenting all the same, being sharper.
    bool CanSharpen() const { return m_renderer && m_renderer->CanSharpen(); }
    /// What the open window shows, in the format of a bitmap; false when it can't be read. Reading waits
    /// for the drawing to finish.
    bool ReadWindow(const SDL_Rect& area, void* pixels, int pitch) {
        return m_painter && m_painter->Target() == nullptr && m_painter->Read(area, pixels, pitch);
    }
    /// Whether the processor draws, there being no graphics card, rather than OpenGL.
    bool IsDrawnByProcessor() const { return m_drawnByProcessor != nullptr; }

    Result<std::string> Capture(const DrawList& frame) override;
    float AlphaAt(const Picture& picture, Vec2 point) override { return m_masks.At(picture, point); }
    void Preload(const std::vector<Sprite>& pictures) override;

private:
    Result<> Start(const std::string& title, glm::ivec2 size, bool isShown);
    /// Draws with OpenGL where a graphics card does it, and otherwise with the processor.
    void ChoosePainter(bool isShown);
    /// Shows the frame prepared last by drawing it where the processor keeps the window's pixels, and
    /// sending those that changed.
    void ShowDrawnByProcessor(glm::ivec2 windowSize, std::vector<Rect> changed, bool isWindowDamaged);
    /// Shows the frame prepared last by copying from the back buffer, which is never swapped but when
    /// the window changes size.
    void ShowInPlace(glm::ivec2 windowSize, std::vector<Rect> changed, bool isWindowDamaged);
    /// Whether the copy of the window is there, at this size.
    bool HasCanvas(glm::ivec2 size);

    SdlFonts& m_fonts;
    Painting m_painting;
    AlphaMasks m_masks;
    bool m_hasDisplay = false;
    std::optional<Subsystem> m_video;
    Handle<SDL_Window, SDL_DestroyWindow> m_window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> m_context;
    std::unique_ptr<Painter> m_painter;
    /// The painter, when it is the processor.
    CpuPainter* m_drawnByProcessor = nullptr;
    std::optional<Renderer> m_renderer;
    /// Where it is there, the back buffer always holds the frame shown last, once one was drawn.
    std::optional<SubBufferCopy> m_subBufferCopy;
    bool m_isBackBufferCurrent = false;
    /// As measured since the last swap.
    std::optional<glm::ivec2> m_backBufferSize;
    /// Elsewhere, a copy of the window.
    OwnedTexture m_canvas;
    glm::ivec2 m_canvasSize{};
    /// Whether the canvas holds the frame shown last.
    bool m_isCanvasCurrent = false;
    double m_drawnPixels = 0;
};

}  // namespace hearthside
