/*
 * Describes Vec2 to the codecs as a record of x and y.
 */
#include "engine/records/Record.h"

namespace hearthside {

Record detail::ShapeOf(const Vec2*) {
    return {"Vec2", {{"x", &Vec2::x}, {"y", &Vec2::y}}};
}

}  // namespace hearthside
