#include "popups/season/SeasonTable.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/records/Json.h"

namespace hearthside {
namespace {

constexpr std::string_view kTablePath = "data/skiseason";
/// Far beyond anything that the table holds, and small enough that a reward counted in whole coins or in
/// seconds of unlimited lives fits an int.
constexpr int kMostExperience = 99'999;
constexpr double kLargestAmount = 99'999;

template <class Number>
Number Require(std::optional<Number> number, std::string_view what) {
    if (!number)
        throw std::out_of_range(fmt::format("{} is not a number in its range", what));
    return *number;
}

/// [gift box, [[code, amount], ...]]
PassReward ReadReward(const Json& json) {
    PassReward reward{.giftBox = Require(ReadInteger<int>(json.at(0)), "a gift box")};
    for (const Json& pair : json.at(1)) {
        const int code = Require(ReadInteger<int>(pair.at(0), static_cast<int>(RewardCode::BringBomb),
                                                  static_cast<int>(RewardCode::Milk)),
                                 "a reward's code");
        const double amount = Require(ReadNumber(pair.at(1), 0, kLargestAmount), "a reward's amount");
        reward.contents.Set(static_cast<RewardCode>(code), static_cast<float>(amount));
    }
    return reward;
}

}  // namespace

/// The root's first member lists [level, experience, gold reward, free reward].
Result<std::vector<PassLevel>> ParseSeasonTable(std::string_view text) {
    const Result<Json> root = ParseJson(text);
    if (!root || root->empty())
        return Failure{root ? "it is empty" : root.Reason()};
    std::vector<PassLevel> levels;
    try {
        for (const Json& entry : root->front()) {
            const int experience =
                Require(ReadInteger<int>(entry.at(1), 1, kMostExperience), "the experience");
            levels.push_back({experience, ReadReward(entry.at(2)), ReadReward(entry.at(3))});
        }
        return levels;
    } catch (const std::exception& error) {
        return Failure{fmt::format("level {}: {}", levels.size() + 1, error.what())};
    }
}

std::vector<PassLevel> LoadSeasonTable() {
    auto levels = ParseSeasonTable(App().GetResources().Common().FindText(kTablePath).value_or(""));
    if (levels)
        return std::move(*levels);
    ReportProblem("{}: {}", kTablePath, levels.Reason());
    return {};
}

}  // namespace hearthside
