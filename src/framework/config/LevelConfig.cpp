/*
 * Ties the JSON keys of the chapter list to their members, in three nested levels: the config
 * holds chapters, and a chapter holds its room cards.
 */
#include "framework/config/LevelConfig.h"

namespace hearthside {

Record HouseData::Describe() {
    return {"HouseData", {{"houseName", &HouseData::houseName}, {"houseSp", &HouseData::houseSp}}};
}

// The key `guangImg` fills `glowImg`: keys follow the assets, so renaming a member must leave its
// key alone.
Record LevelData::Describe() {
    return {"LevelData",
            {
                {"id", &LevelData::id},
                {"name", &LevelData::name},
                {"lockImg", &LevelData::lockImg},
                {"img", &LevelData::img},
                {"guangImg", &LevelData::glowImg},
                {"roomLength", &LevelData::roomLength},
                {"houseDatas", &LevelData::houseDatas},
            }};
}

Record LevelConfig::Describe() {
    return {"LevelConfig", {{"levels", &LevelConfig::levels}}};
}

}  // namespace hearthside
