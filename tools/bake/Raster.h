#pragma once

#include "bake/Expression.h"
#include "bake/Source.h"

namespace bake {

/// Draws a picture's SVG at twice its size into `twice`, and that halved into `single`. One drawing gives
/// both scales, and the halving smooths edges as finely as drawing at the small size would.
void DrawAtTwoScales(const std::string& svg, const fs::path& single, const fs::path& twice);

}  // namespace bake
