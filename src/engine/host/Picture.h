#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace hearthside {

/// What the engine knows of a picture without decoding it.
struct Picture {
    /// Unique in the process, so that a renderer can keep its textures by it.
    std::uint64_t id = 0;
    std::string path;
    /// Its own size, in canvas units.
    Vec2 size{};
    /// The parts that keep their size when the picture is stretched.
    Borders slice;
    /// The part of the file that is the picture, from 0 to 1 with y down.
    Rect region = kUnitRect;
    /// The bytes of its PNG file; empty when they can't be read.
    std::function<std::string()> readFile;
    /// The bytes of the same picture with twice the pixels on each side, for a large window, or of its
    /// own file where it has no such twin. Null for a picture that never has one.
    std::function<std::string()> readDenseFile;
};

/// A picture as the game hands it around; null for none.
using Sprite = std::shared_ptr<const Picture>;

}  // namespace hearthside
