/*
 * Fills the tuning fields from the activated remote configuration, reading each as text and
 * converting it to the field's type. SyncRemoteConfigData overwrites the fields one by one and
 * passes the JSON of move counts to MovesJsonToList, which fills the map that GetMovesByLv reads.
 */
#include "services/cloud/RemoteConfigData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/level/MapData.h"

namespace hearthside {
namespace {

/// A value that is not of its field's type reads as 0 or false.
template <class T>
void Copy(const RemoteConfig& remote, std::string_view key, T& field) {
    const std::string text = remote.GetValue(key);
    // The comparison is exact, so "True" reads as false. Text that is no number replaces the
    // field's initial value with 0 rather than leaving it alone.
    if constexpr (std::same_as<T, bool>)
        field = text == "true" || text == "1";
    else
        field = ParseNumber<T>(text).value_or(0);
    Log("set {} {}", key, field);
}

std::optional<int> WholeNumberIn(const Json& value) {
    return value.is_string() ? ParseNumber<int>(value.get<std::string>()) : ReadInteger<int>(value);
}

bool IsMoveCount(int moves) {
    return moves >= 0 && moves <= MapData::kMaxMoves;
}

}  // namespace

RemoteConfig::Values RemoteConfigData::RegisteredDefaults() {
    return {{"version_num", "0"},
            {"update_content", "Hello my friend!"},
            {"game_rate", "1"},
            {"ad_inters_win_lv", "7"},
            {"ad_inters_win_rate", "1"},
            {"ad_inters_lose_lv", "7"},
            {"ad_inters_lose_rate", "1"},
            {"ad_inters_quit_lv", "7"},
            {"ad_inters_quit_rate", "1"},
            {"target_anim_show", "1"},
            {"map_move_lvs_1_200", R"({"level1":20,"level2":25})"}};
}

int RemoteConfigData::GetMovesByLv(int lv) const {
    const auto found = map_moves_arr.find(fmt::format("level{}", lv));
    // A stored 0 looks the same to the caller as a level without an entry.
    return found == map_moves_arr.end() ? 0 : found->second;
}

void RemoteConfigData::SyncRemoteConfigData(const RemoteConfig& remote) {
    Copy(remote, "game_rate", game_rate);
    Copy(remote, "ad_inters_win_lv", ad_inters_win_lv);
    Copy(remote, "ad_inters_win_rate", ad_inters_win_rate);
    Copy(remote, "ad_inters_lose_lv", ad_inters_lose_lv);
    Copy(remote, "ad_inters_lose_rate", ad_inters_lose_rate);
    Copy(remote, "ad_inters_quit_lv", ad_inters_quit_lv);
    Copy(remote, "ad_inters_quit_rate", ad_inters_quit_rate);
    Copy(remote, "target_anim_show", target_anim_show);
    Copy(remote, "win_role_show", win_role_show);
    Copy(remote, "ad_open_show", ad_open_show);
    // This expects an empty map: a name already in it stops the reading just as a repeated one
    // does.
    MovesJsonToList(remote.GetValue("map_move_lvs_1_200"));
}

void RemoteConfigData::MovesJsonToList(const std::string& text) {
    Log("{}", text);
    // The whole text is checked first, so a syntax error near its end keeps even the good members
    // before it from being stored.
    if (const Result<Json> json = ParseJson(text); !json || !json->is_object()) {
        LogError("The remote moves are not a JSON object");
        return;
    }
    // Member by member, because the parsed object no longer shows which names were repeated.
    std::string name;
    bool hasStopped = false;
    const auto readMember = [&](int depth, Json::parse_event_t event, const Json& value) {
        // The root object itself starts and ends at depth 0, and the contents of nested values lie
        // at 2 or deeper. The callback's return value can't end the parse, so the flag lets the
        // remaining events pass unread.
        if (depth != 1 || hasStopped)
            return true;
        if (event == Json::parse_event_t::key) {
            name = value.get<std::string>();
        } else {
            // An array or object arrives as a start event, not as a value, and so stops the
            // reading. From {"level1":20,"level2":-5,"level3":30,"level3":12,"level4":9} the map
            // gets 20 for level1 and 30 for level3; level2 is left out, and the second level3
            // stops the reading before level4.
            const auto moves = event == Json::parse_event_t::value ? WholeNumberIn(value) : std::nullopt;
            if (moves && !IsMoveCount(*moves))
                LogError("The remote moves of {} are left out: {} is no level's count", name, *moves);
            else
                hasStopped = !moves || !map_moves_arr.emplace(name, *moves).second;
        }
        return true;
    };
    std::ignore = Json::parse(text, readMember, false);
    if (hasStopped)
        LogError("The remote moves were read only up to {}", name);
}

}  // namespace hearthside
