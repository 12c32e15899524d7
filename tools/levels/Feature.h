#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "framework/level/MapData.h"

namespace hearthside::levels {

/// Anything that a designer puts on a board, in the order in which the game teaches it.
// clang-format off
enum class Feature {
    Rocket, Flyer, Bomb, Wood, Sand, Bottle, Ice, Cage, Grass, GrassBag, Duck, Jelly, Lamp, Ball, Teleport,
    Cake, BreadMachine, Oil, JamJar, Soup, Rubber, GiftBox, ToyBox, Stone, GrassStone, Bubble, BubbleMachine,
    BubbleCover, Carton, Cloth, Flowerpot, TimeBomb, Jewelry, ButtonChain, IceMachine,
};
// clang-format on

/// How a feature is written into a level file.
struct FeatureCode {
    std::vector<ObjElement> MapData::*list;
    int kind;
    /// None where the type holds a colour or the hits.
    std::optional<int> type;
    /// The stored level of one that takes a single hit.
    int firstLevel = 1;
};

/// Where a feature makes a good puzzle.
struct FeatureUse {
    /// The zones of a motif that it can take, the best first: '1' body, '=' wall, '*' spots, 'B' blocks.
    std::string_view zones;
    int leastCells;
    int mostCells;
    int mostHits;
    /// How often it is chosen, against the others.
    int weight;
};

struct FeatureInfo {
    Feature feature;
    std::string_view name;
    /// The level of its tutorial.
    int taughtAt;
    std::optional<Goal> goal;
    FeatureCode code;
    FeatureUse use;

    bool IsBig() const { return use.zones == "B"; }
    bool Matches(const ObjElement& entry) const;
    /// The cells at which the level places it.
    std::vector<Cell> CellsOn(const MapData& map) const;
};

std::span<const FeatureInfo> AllFeatures();
const FeatureInfo& InfoOf(Feature feature);
std::optional<Feature> FeatureNamed(std::string_view name);

/// Machines, which never leave the board.
bool IsPermanent(Feature feature);
/// Whether the two can be in one level without spoiling each other's goal or look.
bool GoTogether(Feature first, Feature second);

/// The count that the board itself gives a goal; none for one whose units keep coming.
std::optional<int> CountOnBoard(const MapData& map, Goal goal);

}  // namespace hearthside::levels
