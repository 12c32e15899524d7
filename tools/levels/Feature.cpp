/*
 * Keeps a compile-time table with one row per feature, joining its name, tutorial level, goal,
 * place in a level file and use in puzzles, and answers questions about features and boards from
 * it. InfoOf finds a row by the number of its enum value, so the rows have to stay in the order of
 * the enum. Matches decides whether a stored entry is a given feature; CellsOn collects the
 * matches, and the goal counts are built on those. GoTogether rests on the goals and zones in the
 * table, with Spoils asked in both directions. Nothing here changes after compilation.
 */
#include "levels/Feature.h"

#include <algorithm>

namespace hearthside::levels {
namespace {

using enum Feature;

// Serves twice: as the stored level of a whole cake, which Matches then insists on, and as the
// units that one cake adds to its goal.
constexpr int kSlicesInCake = 8;
// Units that one cloth adds to its goal: 3 cloths on the board ask for 15.
constexpr int kRollsInCloth = 5;
// Units that one jam jar adds to the oil goal, on top of the oil already on the floor.
constexpr int kOilInJar = 9;

// Entries in a level hold plain ints, and a scoped enum doesn't convert to one by itself. For a
// Feature the result is also its row in kFeatures.
template <class Code>
constexpr int Stored(Code code) {
    return static_cast<int>(code);
}

// Passing {} for the type makes Matches accept any type, as the time bomb needs because its type
// holds a colour. Leaving the argument out means type 1, which is compared.
constexpr FeatureCode Piece(PieceKind kind, std::optional<int> type = 1) {
    return {&MapData::objBoxes, Stored(kind), type};
}

// The specials share one kind and type and differ only in the level, so the special's number goes
// into firstLevel. Their rows must keep mostHits at 1: with more, Matches would skip the level and
// take a bomb for a rocket.
constexpr FeatureCode Special(SpecialType special) {
    return {&MapData::objBoxes, Stored(PieceKind::Plain), 1, Stored(special)};
}

// A firstLevel of 2 shifts the stored levels up by one: a flowerpot that takes 1 hit is written as
// level 2, one that takes 3 hits as level 4.
constexpr FeatureCode Obstacle(ObstacleKind kind, std::optional<int> type = 1, int firstLevel = 1) {
    return {&MapData::objObstacles, Stored(kind), type, firstLevel};
}

// Big obstacles share one kind, and the type tells them apart.
constexpr FeatureCode Big(BigObstacleType type, int level = 1) {
    return Obstacle(ObstacleKind::Big, Stored(type), level);
}

// clang-format off
constexpr FeatureInfo kFeatures[] = {
    {Rocket,        "rocket",            2, {},                 Special(SpecialType::Row_Clear),                                 {"*",   1,  4, 1,  2}},
    {Flyer,         "flyer",             3, {},                 Special(SpecialType::Fly_Clear),                                 {"*",   1,  4, 1,  2}},
    {Bomb,          "bomb",              4, {},                 Special(SpecialType::Area_Clear),                                {"*",   1,  2, 1,  2}},
    {Wood,          "wood",              7, Goal::Wood,         Obstacle(ObstacleKind::Plain, Stored(PlainObstacleType::Wood)),  {"1=",  6, 38, 5, 10}},
    {Sand,          "sand",              9, Goal::Sand,         {&MapData::objFloor, 0, Stored(FloorType::Sand)},                {"1",  10, 45, 3, 11}},
    {Bottle,        "bottle",           13, Goal::Bottle,       Piece(PieceKind::Plain, Stored(PieceType::Bottle)),              {"1=",  8, 38, 1,  8}},
    {Ice,           "ice",              17, {},                 {&MapData::objIce, Stored(IceKind::Ice), 1},                     {"=1",  4, 24, 3,  9}},
    {Cage,          "cage",             17, {},                 {&MapData::objCage, 0, 1},                                       {"=1",  4, 16, 2,  8}},
    {Grass,         "grass",            21, Goal::Grass,        {&MapData::objGrass, 0, 0, 0},                                   {"1=",  5, 26, 1,  7}},
    {GrassBag,      "grass-bag",        21, Goal::Grass,        Piece(PieceKind::GrassBag),                                      {"*",   2,  5, 3,  3}},
    {Duck,          "duck",             25, Goal::Duck,         Piece(PieceKind::Duck),                                          {"",    0,  0, 1,  7}},
    {Jelly,         "jelly",            36, Goal::Jelly,        Piece(PieceKind::Jelly),                                         {"1=",  6, 30, 4,  7}},
    {Lamp,          "lamp",             36, Goal::Lamp,         Obstacle(ObstacleKind::Plain, Stored(PlainObstacleType::Lamp)),  {"1=",  6, 30, 4,  6}},
    {Ball,          "ball",             52, Goal::Ball,         Piece(PieceKind::Ball),                                          {"*",   1,  6, 1,  6}},
    {Teleport,      "teleport",         62, {},                 {&MapData::objTp, 0, Stored(TeleportType::Entrance)},            {"",    0,  0, MapData::kMaxTeleportPair, 0}},
    {Cake,          "cake",             73, Goal::Cake,         Big(BigObstacleType::Cake, kSlicesInCake),                       {"B",   1,  4, 1,  6}},
    {BreadMachine,  "bread-machine",    73, Goal::BreadMachine, Obstacle(ObstacleKind::BreadMachine),                            {"*",   2,  5, 1,  6}},
    {Oil,           "oil",              84, Goal::Oil,          {&MapData::objFloor, 0, Stored(FloorType::Oil)},                 {"1",  10, 36, 1,  6}},
    {JamJar,        "jam-jar",          84, Goal::Oil,          Piece(PieceKind::JamJar),                                        {"*",   2,  4, 3,  3}},
    {Soup,          "soup",             96, Goal::Soup,         Piece(PieceKind::Soup),                                          {"1=",  6, 26, 3,  6}},
    {Rubber,        "rubber",           96, {},                 {&MapData::objRubber, Stored(RubberKind::Rubber), 1},            {"=1",  4, 22, 3,  6}},
    {GiftBox,       "gift-box",        121, {},                 Obstacle(ObstacleKind::GiftBox),                                 {"*",   1,  6, 3,  7}},
    {ToyBox,        "toy-box",         121, Goal::Duck,         Obstacle(ObstacleKind::ToyBox),                                  {"*",   2,  5, 3,  4}},
    {Stone,         "stone",           154, {},                 Piece(PieceKind::Stone, Stored(StoneType::Stone)),               {"=",   4, 10, 2,  4}},
    {GrassStone,    "grass-stone",     154, Goal::GrassStone,   Piece(PieceKind::Stone, Stored(StoneType::GrassStone)),          {"1=",  6, 20, 2,  5}},
    {Bubble,        "bubble",          302, Goal::Bubble,       {&MapData::objIce, Stored(IceKind::Bubble), 1},                  {"1=", 10, 38, 1,  4}},
    {BubbleMachine, "bubble-machine",  302, Goal::Bubble,       Big(BigObstacleType::BubbleMachine),                             {"B",   1,  2, 1,  4}},
    {BubbleCover,   "bubble-cover",    303, {},                 {&MapData::objPaoPao, 0, 1},                                     {"=1",  4, 24, 4,  8}},
    {Carton,        "carton",          309, {},                 Obstacle(ObstacleKind::ColourCarton, {}),                        {"=",   4, 14, 2,  7}},
    {Cloth,         "cloth",           309, Goal::Cloth,        Big(BigObstacleType::ClothSet),                                  {"B",   2,  4, 1,  6}},
    {Flowerpot,     "flowerpot",       310, Goal::Flowerpot,    Obstacle(ObstacleKind::Flowerpot, 1, 2),                         {"*=1", 4, 12, 3,  6}},
    {TimeBomb,      "time-bomb",       314, {},                 Piece(PieceKind::TimeBomb, {}),                                  {"*",   1,  4, 1,  6}},
    {Jewelry,       "jewelry",         339, Goal::Jewelry,      Obstacle(ObstacleKind::Jewelry, 1, 2),                           {"1=*", 4, 20, 2,  6}},
    {ButtonChain,   "button-chain",    350, Goal::ButtonChain,  Obstacle(ObstacleKind::ButtonChain, {}),                         {"1=",  8, 32, 5,  6}},
    {IceMachine,    "ice-machine",    1620, {},                 Obstacle(ObstacleKind::IceMachine),                              {"*",   1,  3, 1, 12}},
};

/// Pairs of goals that don't mix: wood and lamps are counted together, and the others share the floor.
constexpr std::pair<Goal, Goal> kClashingGoals[] = {
    {Goal::Wood, Goal::Lamp}, {Goal::Grass, Goal::Oil}, {Goal::Grass, Goal::Sand}, {Goal::Oil, Goal::Sand},
    {Goal::Cloth, Goal::Ball},
};
// clang-format on

static_assert(std::ranges::is_sorted(kFeatures, {}, &FeatureInfo::feature));

// Looks in one direction only, from spoiler to victim, so a caller has to ask twice with the
// arguments swapped. It compares goals rather than features, which brings in the helpers too: a
// bread machine spoils a toy box because that row has the duck goal.
bool Spoils(const FeatureInfo& spoiler, const FeatureInfo& victim) {
    // No grass grows under a machine or a time bomb, and a duck can come to rest on a machine.
    if (IsPermanent(spoiler.feature) && (victim.goal == Goal::Grass || victim.goal == Goal::Duck))
        return true;
    // The grass goal covers grass bags as well as grass, so both are kept away from time bombs.
    if (spoiler.feature == TimeBomb && victim.goal == Goal::Grass)
        return true;
    // Each clash is listed in one order. Lamp against wood finds nothing here, but wood against
    // lamp does, and GoTogether asks for both. A feature without a goal holds an empty optional,
    // which equals no goal, so it never clashes.
    return std::ranges::any_of(kClashingGoals, [&](const auto& clash) {
        return spoiler.goal == clash.first && victim.goal == clash.second;
    });
}

// Counts entries, not hits or covered cells: a big obstacle counts once, and so does a lamp that
// takes 4 hits.
int CountOf(Feature feature, const MapData& map) {
    return std::ssize(InfoOf(feature).CellsOn(map));
}

}  // namespace

// The list that the entry came from isn't checked, so pass only entries of code.list: kinds are
// numbered separately for each list, and another list's entry could match by chance.
bool FeatureInfo::Matches(const ObjElement& entry) const {
    if (entry.kind != code.kind)
        return false;
    // Without a fixed type the kind alone decides. With one, the level must also agree if the
    // feature takes a single hit; for those with more hits the level varies with the hits left, so
    // it is ignored.
    return !code.type || (entry.type == code.type && (use.mostHits > 1 || entry.level == code.firstLevel));
}

// Follows the order of the list and keeps duplicates, so two matching entries on one cell give
// that cell twice. A big feature gives only the cell it is stored at, not all that it covers.
std::vector<Cell> FeatureInfo::CellsOn(const MapData& map) const {
    std::vector<Cell> cells;
    for (const ObjElement& entry : map.*code.list) {
        if (Matches(entry))
            cells.push_back(entry.At());
    }
    return cells;
}

// The span views the static table, so it stays valid for the whole run, and it goes through the
// features in enum order.
std::span<const FeatureInfo> AllFeatures() {
    return kFeatures;
}

// Indexes without a search or a range check. A new Feature needs its row at the same position, or
// the features after it would get their neighbour's row.
const FeatureInfo& InfoOf(Feature feature) {
    return kFeatures[Stored(feature)];
}

// The name must match in full and in case; an unknown one gives nullopt.
std::optional<Feature> FeatureNamed(std::string_view name) {
    const auto* info = std::ranges::find(kFeatures, name, &FeatureInfo::name);
    return info == std::end(kFeatures) ? std::nullopt : std::optional(info->feature);
}

// Spoils and StarvedCells both build on this, so a new machine that stays for good has to be added
// here to be kept apart from grass and ducks and to count as a lasting block.
bool IsPermanent(Feature feature) {
    return feature == BreadMachine || feature == BubbleMachine || feature == IceMachine;
}

// Two features that each have the same single zone would compete for it: rocket and bomb both take
// only '*', so they are refused, while rocket and flowerpot pass because the flowerpot has other
// zones. Duck and teleport have no zones and are never refused on this ground. A feature doesn't
// go with itself.
bool GoTogether(Feature first, Feature second) {
    const FeatureInfo& one = InfoOf(first);
    const FeatureInfo& other = InfoOf(second);
    const bool needTheSameZone = one.use.zones.size() == 1 && one.use.zones == other.use.zones;
    return first != second && !needTheSameZone && !Spoils(one, other) && !Spoils(other, one);
}

// Goals with more than one source, or with several units to an entry, have their own case. For
// grass it is the playable cells still bare: 60 cells with 12 grassed give 48. For oil, 20 cells
// and 2 jars give 20 + 9 * 2 = 38.
std::optional<int> CountOnBoard(const MapData& map, Goal goal) {
    switch (goal) {
    case Goal::Grass: return std::ranges::count(map.boradData, BoardValue::Playable) - CountOf(Grass, map);
    case Goal::Oil: return CountOf(Oil, map) + kOilInJar * CountOf(JamJar, map);
    case Goal::Cake: return kSlicesInCake * CountOf(Cake, map);
    case Goal::Cloth: return kRollsInCloth * CountOf(Cloth, map);
    case Goal::Bubble:
        // A bubble machine makes the number open-ended, so the bubbles are counted only on a board
        // without one.
        return CountOf(BubbleMachine, map) > 0 ? std::nullopt : std::optional(CountOf(Bubble, map));
    case Goal::Ball:
    case Goal::Duck:
    case Goal::BreadMachine: return std::nullopt;
    default: break;
    }
    // Goals that get here belong to one row at most, so the first match is the right one. If a
    // second feature is given such a goal, it needs a case above, or its entries would be left out
    // of the count.
    const auto* counted = std::ranges::find(kFeatures, goal, &FeatureInfo::goal);
    return counted == std::end(kFeatures) ? std::nullopt : std::optional(CountOf(counted->feature, map));
}

}  // namespace hearthside::levels
