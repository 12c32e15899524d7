/*
 * Names the record keys under which a cell's coordinates are stored.
 */
#include "framework/level/Cell.h"

#include "engine/records/Record.h"

namespace hearthside {

Record Cell::Describe() {
    return {"Cell", {{"x", &Cell::x}, {"y", &Cell::y}}};
}

}  // namespace hearthside
