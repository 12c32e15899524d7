/*
 * Plans the game level by level so that neighbours differ in goals and outlines. Write first lays
 * down what must be known ahead, the peaks and the tutorials' goals, then goes through the levels
 * in order. A tutorial queues practice for the levels after it; the others draw features and
 * goals, then shapes. Marks of when goals and shapes were last used carry over, so the order
 * matters and a change to one level can shift later ones.
 */
#include "levels/Curriculum.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <ranges>

#include "levels/Flow.h"

namespace hearthside::levels {
namespace {

// Compose passes its draft number as the purpose, so a draft 1000 or 1001 could draw the same
// numbers as these.
constexpr int kRhythmPurpose = 1000;
constexpr int kBriefPurpose = 1001;

/// Each stretch of this many levels has these peaks, never two in a row.
constexpr int kStretch = 15;
constexpr Difficulty kPeaks[] = {Difficulty::Hard, Difficulty::Hard, Difficulty::Hard, Difficulty::SuperHard};

constexpr double kGentleWinRate = 0.97;
constexpr double kEasyWinRate = 0.85;
/// By difficulty.
constexpr double kWinRates[] = {0.74, 0.43, 0.23};

/// The levels of practice that a tutorial gives to what it teaches.
constexpr int kPracticeLevels = 4;
constexpr int kShapesInBrief = 4;
constexpr int kColours = 6;

template <class Items, class Item>
bool Has(const Items& items, const Item& item) {
    return std::ranges::find(items, item) != std::end(items);
}

/// Writes the briefs one after another, remembering what the last ones used.
class Curriculum {
public:
    // The library and the tutorials are held by reference and must outlive the object.
    Curriculum(const Library& library, const std::map<int, Tutorial>& tutorials)
        : m_library(library), m_tutorials(tutorials), m_shapeSeenAt(library.shapes.size()) {}

    std::vector<Brief> Write() {
        for (int level = 1; level <= kLevelCount; ++level)
            m_briefs.push_back({.level = level});
        // Peaks come before the win rates, because a level's rate depends on whether the one
        // before it is a peak.
        for (int first = kLastGentleLevel + 1; first <= kLevelCount; first += kStretch)
            PlacePeaks(first);
        // These goals go in before any level is filled, so that the level just before a tutorial
        // can steer clear of them.
        for (const auto& [level, tutorial] : m_tutorials) {
            for (const Target& target : tutorial.map.targets)
                BriefOf(level).goals.push_back(target.type);
        }
        for (Brief& brief : m_briefs) {
            brief.winRate = WinRateOf(brief);
            if (m_tutorials.contains(brief.level))
                PlanPractice(brief.level);
            else
                Fill(brief);
        }
        return m_briefs;
    }

private:
    Brief& BriefOf(int level) { return m_briefs.at(level - 1); }

    bool IsPeak(int level) const {
        return level >= 1 && level <= kLevelCount && m_briefs[level - 1].difficulty != Difficulty::Normal;
    }

    // Gives each peak the first free level of the shuffled stretch. IsPeak looks past the
    // stretch's borders, so a peak at its end also keeps the start of the next one clear.
    void PlacePeaks(int first) {
        Random random = RandomFor(first, kRhythmPurpose);
        std::vector<int> levels(std::min(kStretch, kLevelCount - first + 1));
        std::iota(levels.begin(), levels.end(), first);
        Shuffle(random, levels);
        const auto isFreeWithin = [&](int level, int gap) {
            for (int other = level - gap; other <= level + gap; ++other) {
                if (IsPeak(other))
                    return false;
            }
            return !m_tutorials.contains(level) && !m_tutorials.contains(level - 1);
        };
        // The hardest goes first, to get the place with the most room around it.
        for (const Difficulty peak : std::views::reverse(kPeaks)) {
            // With a peak at 28, gap 2 rules out 26 to 30, and gap 1 only 27 to 29. A peak that
            // finds no place even then is left out.
            for (const int gap : {2, 1}) {
                const auto level =
                    std::ranges::find_if(levels, [&](int at) { return isFreeWithin(at, gap); });
                if (level != levels.end()) {
                    BriefOf(*level).difficulty = peak;
                    break;
                }
            }
        }
    }

    double WinRateOf(const Brief& brief) const {
        if (brief.level <= kLastGentleLevel)
            return kGentleWinRate;
        // This can't hide the rate of a peak, as PlacePeaks puts none right after another or on a
        // tutorial.
        if (IsPeak(brief.level - 1) || m_tutorials.contains(brief.level))
            return kEasyWinRate;
        // The enumerator's value is the index, so the rates must stand in the order of Difficulty.
        return kWinRates[static_cast<int>(brief.difficulty)];
    }

    /// What was taught last is practised first.
    void PlanPractice(int level) {
        std::vector<Feature> taught;
        for (const FeatureInfo& info : AllFeatures()) {
            if (info.taughtAt == level && info.feature >= Feature::Wood)
                taught.push_back(info.feature);
        }
        const int turns = taught.size() == 1 ? kPracticeLevels - 1 : kPracticeLevels;
        // Pushed from the last turn to the first, ahead of what earlier tutorials left: two
        // features A and B give A, B, A, B, and a single one gives three turns.
        for (int turn = turns - 1; turn >= 0 && !taught.empty(); --turn)
            m_practice.push_front(taught[turn % taught.size()]);
    }

    // Level 1 has to be a tutorial, since a level filled here is compared with the brief before
    // it.
    void Fill(Brief& brief) {
        m_random = RandomFor(brief.level, kBriefPurpose);
        std::optional<Feature> practised;
        if (!m_practice.empty()) {
            practised = m_practice.front();
            m_practice.pop_front();
        }
        // The practised feature has left the queue already, so each redraw keeps it. Reseeding
        // inside the loop would cast the same brief again without end.
        do
            Cast(brief, practised);
        while (HasGoalsOf(brief, brief.level - 1) || HasGoalsOf(brief, brief.level + 1));

        // Noted only once the cast is settled, so that rejected goals keep their rest.
        for (const Goal goal : brief.goals)
            m_goalSeenAt[goal] = brief.level;
        ChooseShapes(brief, practised == Feature::Teleport);
    }

    // The order of the goals doesn't count. A later level that isn't written yet has no goals and
    // can't match, for Cast leaves at least one.
    bool HasGoalsOf(const Brief& brief, int level) const {
        return level <= kLevelCount && std::ranges::is_permutation(brief.goals, m_briefs[level - 1].goals);
    }

    /// One feature leads. Later levels more often add a second goal, and something in the way.
    void Cast(Brief& brief, std::optional<Feature> practised) {
        brief.features.clear();
        brief.goals.clear();
        brief.extra.reset();
        // Without practice the percentage is 40 at level 50 and reaches its cap at level 125.
        const int mixing = practised ? 20 : std::min(30 + brief.level / 5, 55);
        const auto isGoal = [](const FeatureInfo& info) { return info.goal.has_value(); };

        // Teleports come with the shape, which ChooseShapes sees to, so here another feature takes
        // the lead.
        if (practised && practised != Feature::Teleport)
            Add(brief, practised);
        else if (!practised && Chance(m_random, 6))
            Add(brief,
                Pick(brief, [](const FeatureInfo& info) { return !info.goal && info.use.mostCells > 8; }));
        if (brief.features.empty() || (practised && brief.goals.empty()) || Chance(m_random, mixing))
            Add(brief, Pick(brief, isGoal));
        if (!practised && brief.features.size() == 1 && Chance(m_random, mixing))
            Add(brief, Pick(brief, isGoal));

        // AddGoal drops a colour that is already a goal, and the 45 percent are then rolled again.
        // The cast needs the six colours to have the values 1 to 6.
        while (brief.goals.empty() || (brief.goals.size() == 1 && Chance(m_random, 45)))
            AddGoal(brief, GoalOfColour(static_cast<PieceType>(m_random.Int(1, kColours))));
        if (Chance(m_random, mixing + (brief.features.size() == 1 ? 30 : 5)))
            brief.extra = Pick(brief, [&](const FeatureInfo& info) { return IsExtraFor(info, brief); });
    }

    // An extra adds nothing to the goals, so one whose goal the level doesn't ask for is turned
    // down, except Wood.
    static bool IsExtraFor(const FeatureInfo& info, const Brief& brief) {
        return !info.goal || info.feature == Feature::Wood || Has(brief.goals, *info.goal);
    }

    static void AddGoal(Brief& brief, Goal goal) {
        if (!Has(brief.goals, goal))
            brief.goals.push_back(goal);
    }

    static void Add(Brief& brief, std::optional<Feature> feature) {
        if (!feature)
            return;
        brief.features.push_back(*feature);
        if (const std::optional<Goal> goal = InfoOf(*feature).goal)
            AddGoal(brief, *goal);
    }

    /// Among those that are taught and suit the brief, by their weight and by how long they have rested.
    std::optional<Feature> Pick(const Brief& brief, const std::function<bool(const FeatureInfo&)>& isWanted) {
        constexpr int kFullRest = 12;
        std::vector<Feature> lots;
        for (const FeatureInfo& info : AllFeatures()) {
            const auto suits = [&](Feature other) { return GoTogether(info.feature, other); };
            // A feature can be picked only from the level after the one that teaches it.
            if (info.taughtAt >= brief.level || !isWanted(info) ||
                !std::ranges::all_of(brief.features, suits))
                continue;
            const int rest =
                info.goal ? std::min(brief.level - m_goalSeenAt[*info.goal], kFullRest) : kFullRest;
            // The rest counts squared: with weight 2, a goal last seen three levels ago gets 18
            // lots and a fully rested one 288. A goal not noted yet reads as seen at level 0.
            lots.insert(lots.end(), info.use.weight * rest * rest, info.feature);
        }
        return lots.empty() ? std::nullopt : std::optional(m_random.Pick(lots));
    }

    // Outlines are compared rather than indexes, so two library shapes with the same cells count
    // as one. The spares count too, since Compose may use them.
    bool MayHave(int level, const Shape& shape) const {
        if (m_tutorials.contains(level))
            return PlayableCells(m_tutorials.at(level).map) == shape.outline;
        const auto isAlike = [&](int index) { return m_library.shapes[index].outline == shape.outline; };
        return level <= kLevelCount && std::ranges::any_of(m_briefs[level - 1].shapes, isAlike);
    }

    void ChooseShapes(Brief& brief, bool needsTeleports) {
        constexpr int kJitter = 25;
        std::vector<std::pair<int, int>> byTurn;
        for (int index = 0; index < std::ssize(m_library.shapes); ++index) {
            const Shape& shape = m_library.shapes[index];
            // At least one shape must pass, because the first choice is read below without a
            // check.
            if (shape.firstLevel <= brief.level && (!needsTeleports || shape.HasTeleports()) &&
                !MayHave(brief.level - 1, shape) && !MayHave(brief.level + 1, shape))
                byTurn.emplace_back(m_shapeSeenAt[index] + m_random.Below(kJitter), index);
        }
        std::ranges::sort(byTurn);
        for (const auto& [turn, index] : byTurn | std::views::take(kShapesInBrief))
            brief.shapes.push_back(index);
        // Used at level 40, a shape is marked 65 and next draws a turn of 65 to 89, behind those
        // marked 40, which draw 40 to 64.
        m_shapeSeenAt[brief.shapes.front()] = brief.level + kJitter;
        // The spares are held back a little too, for a draft may have needed one.
        for (const int spare : brief.shapes | std::views::drop(1))
            m_shapeSeenAt[spare] += kShapesInBrief;
    }

    const Library& m_library;
    const std::map<int, Tutorial>& m_tutorials;
    std::vector<Brief> m_briefs;
    std::deque<Feature> m_practice;
    std::map<Goal, int> m_goalSeenAt;
    std::vector<int> m_shapeSeenAt;
    // Fill replaces it before anything is drawn.
    Random m_random{0};
};

}  // namespace

std::vector<Brief> WriteBriefs(const Library& library, const std::map<int, Tutorial>& tutorials) {
    return Curriculum(library, tutorials).Write();
}

}  // namespace hearthside::levels
