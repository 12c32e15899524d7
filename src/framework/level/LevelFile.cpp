/*
 * Turns level files into checked `MapData` and back: a load finds the text by number, parses it
 * and runs the level check, and a failure at any of these steps comes back as a reason with the
 * path in front.
 */
#include "framework/level/LevelFile.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/records/Json.h"
#include "framework/level/LevelCheck.h"

namespace hearthside {

std::string LevelPath(int number) {
    return fmt::format("maps/map{}", number);
}

Result<MapData> LoadLevel(int number) {
    const std::string path = LevelPath(number);
    const std::optional<std::string> text = App().GetResources().Common().FindText(path);
    Result<MapData> map = text ? ParseLevel(*text) : Failure{"there is no such file"};
    if (!map)
        return Failure{fmt::format("{}: {}", path, map.Reason())};
    return map;
}

Result<MapData> ParseLevel(std::string_view text) {
    Result<MapData> map = FromJsonText<MapData>(text);
    if (!map)
        return map;
    if (const Result<> checked = CheckLevel(*map); !checked)
        return Failure{checked.Reason()};
    return map;
}

std::string LevelFileText(MapData map) {
    // `map` is the function's own copy, so these resets leave the caller's level as it was.
    map.mode = 0;
    map.objSetup.clear();
    return "\xEF\xBB\xBF" + ToJsonText(map);
}

}  // namespace hearthside
