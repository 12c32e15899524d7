#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <SDL.h>

#include "engine/core/Geometry.h"

namespace hearthside {

/// The whole pixels that an area touches.
inline SDL_Rect PixelsOf(const Rect& area) {
    const glm::ivec2 min = glm::floor(area.min);
    const glm::ivec2 max = glm::ceil(area.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// Premultiplied pixels that a `Painter` made, and that only it draws from or on.
class Texture {
public:
    virtual ~Texture() = default;
};

using OwnedTexture = std::unique_ptr<Texture>;

/// What the renderer draws with: triangles of filtered textures, on a target or on the window. Where
/// there is a graphics card, its OpenGL does the drawing; without one, the processor draws better
/// itself than a driver that must pretend to be a card.
class Painter {
public:
    enum class Blend { Over, None };

    virtual ~Painter() = default;

    /// One to draw from, filtered and clamped at its edges; null where it can't be had.
    virtual OwnedTexture MakeTexture(glm::ivec2 size) = 0;
    /// One to draw on, and to copy from at the same place only.
    virtual OwnedTexture MakeTarget(glm::ivec2 size) = 0;
    /// `pixels` are `area.w` wide and `pitch` bytes apart, in the format of a bitmap.
    virtual void Update(Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) = 0;
    /// Null for the window. False when it can't be drawn on; the target stays as it was.
    virtual bool SetTarget(Texture* target) = 0;
    virtual Texture* Target() const = 0;
    /// What follows is drawn only inside `area`, or everywhere for null.
    virtual void SetClip(const SDL_Rect* area) = 0;
    /// Inside the clip, or all of the target when there is none.
    virtual void FillBlack() = 0;
    /// From the same place of `from`, inside the clip.
    virtual void Copy(const Texture& from, const SDL_Rect& area) = 0;
    /// Triangles, three corners each, whose texture coordinates run from 0 to 1 over `texture`.
    virtual void Draw(const Texture& texture, std::span<const SDL_Vertex> triangles, Blend blend) = 0;
    /// Finishes what was asked for so far; a texture drawn from must live until then.
    virtual void Flush() = 0;
    /// The target's pixels, as those of a bitmap; false when they can't be read.
    virtual bool Read(const SDL_Rect& area, void* pixels, int pitch) = 0;
    /// How many rectangles the changes of a frame are best drawn in, each a pass of its own.
    virtual std::size_t MostAreas() const = 0;
    /// Whether drawing costs by the pixel, so that what opaque pictures hide is best left out, though it
    /// takes more and smaller batches.
    virtual bool DrawsByThePixel() const = 0;
};

}  // namespace hearthside
