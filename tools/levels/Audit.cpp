/*
 * Goes through a list of levels in order and gathers a line of text for each rule that one breaks,
 * without stopping at the first. Each level is checked alone, then against the one before it;
 * after that the whole list is searched for repeated layouts and for goals or features that no
 * level uses. The last search rests on what the checks of single levels have collected, so it must
 * come after them. An empty result means that no rule was broken.
 */
#include "levels/Audit.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/level/LevelCheck.h"
#include "levels/Feature.h"
#include "levels/Flow.h"

namespace hearthside::levels {
namespace {

constexpr int kMostCellsOnScreen = 9;
/// There is no picture for more.
constexpr int kMostHitsDrawn = 5;

// A set, so two levels whose goals differ just in order or count have the same goals for
// CheckAgainst.
std::set<Goal> GoalsOf(const MapData& map) {
    std::set<Goal> goals;
    for (const Target& target : map.targets)
        goals.insert(target.type);
    return goals;
}

/// Collects what is wrong, level by level.
class Auditor {
public:
    // Meant for one call on each Auditor, as the level number and the collected sets carry on from
    // where they were.
    std::vector<std::string> Run(const std::vector<MapData>& levels) {
        for (const MapData& map : levels) {
            ++m_level;
            if (const Result<> checked = CheckLevel(map); !checked) {
                // The other checks are left out for a map that fails the basic one. Its goals and
                // features aren't collected either, so they may also be told as unused at the end.
                Require(false, checked.Reason());
                continue;
            }
            CheckBoard(map);
            CheckGoals(map);
            CheckFeatures(map);
            // Levels count from 1 and the vector from 0, so for level 5 the one before is at index
            // 3.
            if (m_level > 1)
                CheckAgainst(map, levels[m_level - 2]);
        }
        for (const int level : RepeatedLayouts(levels))
            m_faults.push_back(fmt::format("level {}: an earlier level has its layout", level));
        CheckAllIsUsed();
        return m_faults;
    }

private:
    void Require(bool holds, std::string_view otherwise) {
        if (!holds)
            m_faults.push_back(fmt::format("level {}: {}", m_level, otherwise));
    }

    void CheckBoard(const MapData& map) {
        Require(std::max(map.width, map.height) <= kMostCellsOnScreen, "it doesn't fit the screen");
        Require(map.move >= kLeastMoves && map.move <= kMostMoves, fmt::format("it has {} moves", map.move));
        for (const Cell cell : StarvedCells(map))
            Require(false, fmt::format("no piece can reach ({}, {})", cell.x, cell.y));
    }

    void CheckGoals(const MapData& map) {
        for (const auto& [goal, count] : map.targets) {
            m_goals.insert(goal);
            const int code = static_cast<int>(goal);
            // Where the board gives no count for a goal, value_or compares the count with itself,
            // and being above zero is enough.
            Require(count > 0 && count == CountOnBoard(map, goal).value_or(count),
                    fmt::format("goal {} asks for {}, which isn't what the board holds", code, count));
            // Colour goals share their numbers with the colour pieces, so the cast finds the piece
            // that a creator must supply.
            if (const auto colour = static_cast<PieceType>(code); IsColour(colour))
                Require(std::ranges::count(map.creators, colour, &Creator::k) > 0,
                        "a goal's colour isn't in play");
        }
    }

    void CheckFeatures(const MapData& map) {
        for (const FeatureInfo& info : AllFeatures()) {
            const bool isUsed = !info.CellsOn(map).empty();
            if (isUsed)
                m_features.insert(info.feature);
            // A feature may appear from the level that teaches it onwards, and from Wood on it
            // must appear in that very level.
            Require(!isUsed || m_level >= info.taughtAt, fmt::format("{} hasn't been taught", info.name));
            const bool isTaughtHere = m_level == info.taughtAt && info.feature >= Feature::Wood;
            Require(isUsed || !isTaughtHere, fmt::format("it should teach {}", info.name));
            for (const ObjElement& entry : map.*info.code.list) {
                if (info.Matches(entry) && !info.IsBig() && info.feature != Feature::Teleport)
                    Require(entry.level <= kMostHitsDrawn, fmt::format("{} has no such picture", info.name));
            }
        }
    }

    // Only neighbours are compared here; a shape or a set of goals may come back after one level
    // in between.
    void CheckAgainst(const MapData& map, const MapData& previous) {
        Require(PlayableCells(map) != PlayableCells(previous), "it has the shape of the one before");
        Require(GoalsOf(map) != GoalsOf(previous), "it has the goals of the one before");
        Require(map.difficulty == Difficulty::Normal || previous.difficulty == Difficulty::Normal,
                "it is hard, and so is the one before");
    }

    // The loop takes each number from Colour1 to ButtonChain for a goal, so a goal added outside
    // those two isn't looked for.
    void CheckAllIsUsed() {
        for (int code = static_cast<int>(Goal::Colour1); code <= static_cast<int>(Goal::ButtonChain);
             ++code) {
            if (!m_goals.contains(static_cast<Goal>(code)))
                m_faults.push_back(fmt::format("no level has goal {}", code));
        }
        for (const FeatureInfo& info : AllFeatures()) {
            if (!m_features.contains(info.feature))
                m_faults.push_back(fmt::format("no level has {}", info.name));
        }
    }

    int m_level = 0;
    std::set<Goal> m_goals;
    std::set<Feature> m_features;
    std::vector<std::string> m_faults;
};

}  // namespace

std::vector<std::string> Audit(const std::vector<MapData>& levels) {
    return Auditor().Run(levels);
}

// The playable cells come first, then one entry for each feature in the order of AllFeatures,
// empty ones included. The place in the list thus tells the feature, and equal layouts have the
// same things in the same cells.
Layout LayoutOf(const MapData& map) {
    Layout layout{PlayableCells(map)};
    for (const FeatureInfo& info : AllFeatures())
        layout.push_back(info.CellsOn(map));
    return layout;
}

std::vector<int> RepeatedLayouts(const std::vector<MapData>& levels) {
    std::set<Layout> seen;
    std::vector<int> repeated;
    for (int level = 1; level <= std::ssize(levels); ++level) {
        // insert tells whether the layout was new, so the first level with it isn't listed and
        // each later one is: equal levels 3, 7 and 9 give 7 and 9.
        if (!seen.insert(LayoutOf(levels[level - 1])).second)
            repeated.push_back(level);
    }
    return repeated;
}

}  // namespace hearthside::levels
