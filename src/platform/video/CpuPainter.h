#pragma once

#include <optional>
#include <vector>

#include "platform/video/Painter.h"
#include "platform/video/Raster.h"
#include "platform/video/RowBands.h"

namespace hearthside {

/// Draws with the processor, on as many cores as a frame needs. What is asked for is kept until
/// `Flush`, and then drawn band by band of rows: a band takes every drawing in the order asked, so a
/// frame looks as if drawn on one core.
class CpuPainter : public Painter {
public:
    CpuPainter();

    /// Where the window's pixels are, until the next call; none until then.
    void SetWindow(const PixelRows& window);

    OwnedTexture MakeTexture(glm::ivec2 size) override;
    OwnedTexture MakeTarget(glm::ivec2 size) override { return MakeTexture(size); }
    void Update(Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) override;
    bool SetTarget(Texture* target) override;
    Texture* Target() const override { return m_target; }
    void SetClip(const SDL_Rect* area) override;
    void FillBlack() override;
    void Copy(const Texture& from, const SDL_Rect& area) override;
    void Draw(const Texture& texture, std::span<const SDL_Vertex> triangles, Blend blend) override;
    void Flush() override;
    bool Read(const SDL_Rect& area, void* pixels, int pitch) override;
    /// Each costs little more than its pixels, so confetti over a screen is drawn in many small ones
    /// rather than in a few that hold much that stood still between the pieces.
    std::size_t MostAreas() const override { return 40; }
    bool DrawsByThePixel() const override { return true; }

private:
    struct Drawing {
        enum class Kind { Fill, Copy, Triangle };

        Kind kind;
        PixelRows target;
        SDL_Rect clip;
        /// For a copy or a triangle.
        const PixelRows* source = nullptr;
        std::uint64_t sourceStamp = 0;
        /// The triangle's first corner, and the rows that it may touch.
        std::size_t corner = 0;
        int top = 0;
        int bottom = 0;
        bool isBlended = false;
    };

    PixelRows TargetRows() const;
    /// The clip, inside the target; empty when there is nothing to draw on.
    SDL_Rect Clip() const;
    void DrawRows(int top, int bottom, raster::AcrossFiltered* kept) const;

    std::vector<Drawing> m_drawings;
    std::vector<SDL_Vertex> m_corners;
    /// Pixels touched by what was asked for, roughly.
    double m_work = 0;
    Texture* m_target = nullptr;
    PixelRows m_window;
    std::optional<SDL_Rect> m_clip;
    RowBands m_bands;
    raster::AcrossFiltered m_acrossFiltered;
};

}  // namespace hearthside
