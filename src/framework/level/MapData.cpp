/*
 * Builds blank levels, derives the ground codes from the board values, and ties the members of
 * each record to the names they are stored under.
 */
#include "framework/level/MapData.h"

#include "framework/level/CornerCodes.h"

namespace hearthside {

MapData MapData::Blank(int width, int height) {
    MapData map{.width = width, .height = height};
    // The values must be at full size first, since `RedrawGround` reads one for each cell. A board
    // of 9 by 9 gets 81.
    map.boradData.assign(width * height, BoardValue::Playable);
    map.RedrawGround();
    return map;
}

void MapData::RedrawGround() {
    // The codes are a snapshot, so a cell that becomes a hole or stops being one needs this call
    // again. `y` grows upwards while the values start with the top row: at height 9 and width 9,
    // cell (0, 8) is index 0 and cell (0, 0) is index 72.
    groundData = CornerCodes(width, height, [this](Cell cell) { return !IsHole(ValueAt(cell)); });
}

Record Target::Describe() {
    return {"Target", {{"type", &Target::type}, {"num", &Target::num}}};
}

Record Creator::Describe() {
    return {"Creator", {{"k", &Creator::k}, {"v", &Creator::v}}};
}

Record ObjElement::Describe() {
    return {"ObjElement",
            {
                {"kind", &ObjElement::kind},
                {"type", &ObjElement::type},
                {"level", &ObjElement::level},
                {"x", &ObjElement::x},
                {"y", &ObjElement::y},
            }};
}

// The strings are the keys in level files, so correcting the spelling of "boradData" would change
// the format.
Record MapData::Describe() {
    return {"MapData",
            {
                {"mode", &MapData::mode},
                {"width", &MapData::width},
                {"height", &MapData::height},
                {"move", &MapData::move},
                {"difficulty", &MapData::difficulty},
                {"targets", &MapData::targets},
                {"creators", &MapData::creators},
                {"boradData", &MapData::boradData},
                {"groundData", &MapData::groundData},
                {"objBoxes", &MapData::objBoxes},
                {"objObstacles", &MapData::objObstacles},
                {"objCage", &MapData::objCage},
                {"objPaoPao", &MapData::objPaoPao},
                {"objFloor", &MapData::objFloor},
                {"objGrass", &MapData::objGrass},
                {"objRubber", &MapData::objRubber},
                {"objIce", &MapData::objIce},
                {"objTp", &MapData::objTp},
                {"objSetup", &MapData::objSetup},
            }};
}

}  // namespace hearthside
