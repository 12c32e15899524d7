#include "popups/season/SeasonTable.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/records/Json.h"

namespace hearthside {
namespace {

constexpr std::string_view kTablePath = "data/skiseason";

/// [gift box, [[code, amount], ...]]
PassReward ReadReward(const Json& json) {
    PassReward reward{.giftBox = json.at(0).get<int>()};
    for (const Json& pair : json.at(1))
        reward.contents.Set(pair.at(0).get<RewardCode>(), pair.at(1).get<float>());
    return reward;
}

/// The root's first member lists [level, experience, gold reward, free reward].
Result<std::vector<PassLevel>> ReadTable(std::string_view text) {
    const Result<Json> root = ParseJson(text);
    if (!root || root->empty())
        return Failure{root ? "it is empty" : root.Reason()};
    try {
        std::vector<PassLevel> levels;
        for (const Json& entry : root->front())
            levels.push_back({entry.at(1).get<int>(), ReadReward(entry.at(2)), ReadReward(entry.at(3))});
        return levels;
    } catch (const Json::exception& error) {
        return Failure{error.what()};
    }
}

}  // namespace

std::vector<PassLevel> LoadSeasonTable() {
    auto levels = ReadTable(App().GetResources().Common().FindText(kTablePath).value_or(""));
    if (levels)
        return std::move(*levels);
    ReportProblem("{}: {}", kTablePath, levels.Reason());
    return {};
}

}  // namespace hearthside
