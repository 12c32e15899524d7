#pragma once

#include <vector>

#include "engine/core/Colour.h"
#include "engine/host/Picture.h"

namespace hearthside {

enum class Blend : std::uint8_t { Normal, Add };

struct Glyph {
    /// 0 when the command draws no glyph.
    char32_t code = 0;
    /// The size of the em, in the command's own units.
    float size = 0;
    /// Above 0, the glyph is drawn grown by this much on every side: the outline of a text.
    float outline = 0;

    bool operator==(const Glyph&) const = default;
};

/// One quad: a part of a picture, a glyph or, with neither, a plain rectangle.
struct DrawCommand {
    Sprite picture;
    Glyph glyph;
    /// From the command's own units (y up) to window pixels (y down).
    Transform toWindow;
    /// The quad. For a glyph only `area.min` counts: the pen's position on the baseline.
    Rect area;
    /// The part of the file to show, from 0 to 1 with y down: `source.min` lands on the top left corner.
    Rect source = kUnitRect;
    Colour colour;
    Blend blend = Blend::Normal;
    /// In window pixels.
    Rect clip;

    bool operator==(const DrawCommand&) const = default;
};

/// A frame, back to front, over black. Two equal lists give equal pictures.
struct DrawList {
    glm::ivec2 windowSize{};
    /// How many pixels a canvas unit covers.
    float pixelsPerUnit = 1;
    std::vector<DrawCommand> commands;

    bool operator==(const DrawList&) const = default;
};

}  // namespace hearthside
