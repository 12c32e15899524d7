#include "levels/Composer.h"

#include <algorithm>

#include "levels/Flow.h"
#include "levels/Sketch.h"
#include "levels/Zones.h"

namespace hearthside::levels {
namespace {

struct Pressure {
    /// In the colour bag, beside four types at their full weight.
    int fifthWeight;
    int sixthWeight;
    std::array<int, Zones::kDeepest> hitsByDepth;
    /// Of the goals whose count is free, in percent.
    int amount;
};

// clang-format off
constexpr Pressure kPressures[kMostPressure + 1] = {
    { 0,  0, {1, 1, 1},  90},
    { 0,  0, {1, 2, 2}, 120},
    { 8,  0, {1, 2, 2}, 100},
    {14,  0, {1, 2, 2},  95},
    {20,  0, {1, 2, 2}, 100},
    {20,  0, {1, 2, 3}, 120},
    {20,  0, {2, 2, 3}, 140},
    {20,  0, {2, 3, 4}, 160},
    {20, 10, {2, 3, 4}, 140},
    {20, 20, {3, 4, 5}, 140},
};
// clang-format on

constexpr int kDraftsOfShape = 2;
/// A level that has failed so many drafts goes without its extra.
constexpr int kDraftsWithExtra = 5;
constexpr int kTriesOfShape = 120;
constexpr int kTriesWithExtra = 80;
constexpr int kOwnMotifPercent = 22;
/// The plain pieces that a player needs at the start to have a choice of moves.
constexpr int kLeastRoom = 28;

/// A new blocker starts thin, and the thickest are kept for later.
int MostHitsAt(int level, const FeatureInfo& info) {
    const int known = level - info.taughtAt;
    return std::min(info.use.mostHits, known < 12 ? 2 : level < 200 ? 3 : 5);
}

/// One try at laying a brief's features on a shape. All chance is drawn whatever the pressure.
class Composition {
public:
    Composition(const Brief& brief, const Drawing& board, Zones zones, const Pressure& pressure,
                Random& random)
        : m_brief(brief),
          m_zones(std::move(zones)),
          m_pressure(pressure),
          m_random(random),
          m_sketch(board) {}

    std::optional<MapData> Make(const std::vector<Feature>& features) {
        m_features = features;
        if (!std::ranges::all_of(features, [this](Feature feature) { return Assign(InfoOf(feature)); }))
            return std::nullopt;
        RoundOffBody();
        ChoosePalette();
        for (const auto& [feature, zone] : m_zoneOf) {
            if (!Lay(InfoOf(feature), m_zones.Of(zone)))
                return std::nullopt;
        }
        if ((Uses(Feature::Duck) && !PlaceDucks()) || !HasRoom() || !StarvedCells(m_sketch.Map()).empty())
            return std::nullopt;
        if (Chance(m_random, 50))
            EmptySealedCells();

        std::vector<Target> targets;
        for (const Goal goal : m_brief.goals)
            targets.push_back({goal, CountOnBoard(m_sketch.Map(), goal).value_or(FreeCount(goal))});
        return m_sketch.Finish(std::move(targets));
    }

private:
    bool Uses(Feature feature) const { return std::ranges::count(m_features, feature) > 0; }
    int CountOf(Feature feature) const { return std::ssize(InfoOf(feature).CellsOn(m_sketch.Map())); }

    /// Mostly a feature gets the zone that suits it best. Sand may leave its zone open, to be buried.
    bool Assign(const FeatureInfo& info) {
        std::string open(info.use.zones);
        std::erase_if(open, [this](char zone) { return m_taken.contains(zone) || m_zones.Of(zone).empty(); });
        if (open.empty())
            return info.use.zones.empty();
        const char zone =
            Chance(m_random, m_features.size() == 1 ? 90 : 70) ? open.front() : m_random.Pick(open);
        m_zoneOf[info.feature] = zone;
        if (info.feature != Feature::Sand || Chance(m_random, 50))
            m_taken.insert(zone);
        return true;
    }

    void RoundOffBody() {
        for (const char zone : {Zones::kBlocks, Zones::kSpots}) {
            if (!m_taken.contains(zone))
                m_zones.FillBodyFrom(zone);
        }
        if (!m_taken.contains(Zones::kWall) && Chance(m_random, 65))
            m_zones.JoinWallToBody();
    }

    /// What the goals need comes first, so that it is never one of the scarce colours.
    void ChoosePalette() {
        using enum PieceType;
        m_palette = {Colour1, Colour2, Colour3, Colour4, Colour5, Colour6};
        Shuffle(m_random, m_palette);
        const auto moveToFront = [this](auto&& isNeeded) {
            std::ranges::stable_partition(m_palette, isNeeded);
        };
        if (Uses(Feature::Cloth))
            moveToFront([](PieceType colour) { return colour != Colour6; });
        moveToFront(
            [this](PieceType colour) { return std::ranges::count(m_brief.goals, GoalOfColour(colour)) > 0; });
        if (Uses(Feature::Ball))
            m_palette.insert(m_palette.begin() + kColoursOfBlockers, Ball);

        for (int i = 0; i < 4; ++i)
            m_sketch.Supply(m_palette[i]);
        m_sketch.Supply(m_palette[4], m_pressure.fifthWeight);
        m_sketch.Supply(m_palette[5], m_pressure.sixthWeight);
    }

    bool Lay(const FeatureInfo& info, const Zones::Places& places) {
        if (std::ssize(places) < info.use.leastCells || std::ssize(places) > info.use.mostCells)
            return false;
        for (const auto& [cell, depth] : places) {
            // One hit that gets through takes a whole chain, so every button is a hit thicker.
            const int hits =
                m_pressure.hitsByDepth[depth - 1] + (info.feature == Feature::ButtonChain ? 1 : 0);
            const int fromEdge = std::min(cell.x, m_sketch.Map().width - 1 - cell.x);
            m_sketch.Place(info.feature, cell, std::min(hits, MostHitsAt(m_brief.level, info)),
                           m_palette[fromEdge % kColoursOfBlockers]);
        }
        return true;
    }

    /// Two, mirrored, on the tops of their columns.
    bool PlaceDucks() {
        const MapData& map = m_sketch.Map();
        const int column = m_random.Int(1, map.width / 2 - 1);
        for (const int x : {column, map.width - 1 - column}) {
            Cell top{x, map.height - 1};
            while (top.y > 0 && IsHole(map.ValueAt(top)))
                top.y--;
            if (top.y < map.height / 2 || !m_sketch.IsPlain(top))
                return false;
            m_sketch.Place(Feature::Duck, top);
        }
        return true;
    }

    bool HasRoom() const {
        const std::set<Cell> fed = FedCells(m_sketch.Map(), ShutAtStart(m_sketch.Map()));
        return std::ranges::count_if(fed, [this](Cell cell) { return m_sketch.IsPlain(cell); }) >= kLeastRoom;
    }

    /// A chamber behind a wall can start empty, and floods when the wall breaks.
    void EmptySealedCells() {
        const std::set<Cell> shut = ShutAtStart(m_sketch.Map());
        const std::set<Cell> fed = FedCells(m_sketch.Map(), shut);
        std::vector<Cell> sealed = PlayableCells(m_sketch.Map());
        std::erase_if(sealed, [&](Cell cell) { return shut.contains(cell) || fed.contains(cell); });
        if (Uses(Feature::Cage) ||
            !std::ranges::all_of(sealed, [this](Cell cell) { return m_sketch.IsPlain(cell); }))
            return;
        for (const Cell cell : sealed)
            m_sketch.LeaveEmpty(cell);
    }

    /// The count of a goal whose units keep coming.
    int FreeCount(Goal goal) const {
        const auto scaled = [this](int count, int step) {
            return (count * m_pressure.amount / 100 + step / 2) / step * step;
        };
        const bool isLead = goal == m_brief.goals.front();
        switch (goal) {
        case Goal::Duck: return CountOf(Feature::ToyBox) + (Uses(Feature::Duck) ? scaled(4, 1) : 0);
        case Goal::Ball: return scaled(isLead ? 40 : 30, 5);
        case Goal::BreadMachine: return scaled(12 + 6 * CountOf(Feature::BreadMachine), 5);
        case Goal::Bubble:
            return CountOf(Feature::Bubble) + scaled(6 + 6 * CountOf(Feature::BubbleMachine), 3);
        default: return scaled(std::ssize(PlayableCells(m_sketch.Map())) * (isLead ? 90 : 70) / 100, 5);
        }
    }

    /// Cartons and time bombs take the first colours of the palette.
    static constexpr int kColoursOfBlockers = 3;

    const Brief& m_brief;
    Zones m_zones;
    const Pressure& m_pressure;
    Random& m_random;
    Sketch m_sketch;
    std::vector<Feature> m_features;
    std::map<Feature, char> m_zoneOf;
    std::set<char> m_taken;
    std::vector<PieceType> m_palette;
};

Zones ChooseZones(const Library& library, const Drawing& board, Random& random) {
    if (Chance(random, kOwnMotifPercent))
        return {board, board, 0};
    const int lift = Chance(random, 75) ? 0 : 1;
    return {board, random.Pick(library.motifs), lift};
}

}  // namespace

MapData Compose(const Library& library, const Brief& brief, int draft, int pressure) {
    Random random = RandomFor(brief.level, draft);
    const int shapes = std::ssize(brief.shapes);
    for (int attempt = 0; attempt < 4 * shapes * kTriesOfShape; ++attempt) {
        const int shape = brief.shapes[(draft / kDraftsOfShape + attempt / kTriesOfShape) % shapes];
        const Drawing& board = library.shapes[shape].drawing;
        std::vector<Feature> features = brief.features;
        if (brief.extra && draft < kDraftsWithExtra && attempt % kTriesOfShape < kTriesWithExtra)
            features.push_back(*brief.extra);

        Composition composition(brief, board, ChooseZones(library, board, random), kPressures[pressure],
                                random);
        if (std::optional<MapData> map = composition.Make(features)) {
            map->difficulty = brief.difficulty;
            return *map;
        }
    }
    throw DesignError("level {}: no motif has room for {} and {}", brief.level,
                      InfoOf(brief.features.front()).name, InfoOf(brief.features.back()).name);
}

}  // namespace hearthside::levels
