/*
 * Builds a level's map from a drawing and the features placed on it. The constructor sets the
 * holes first and then the teleports; after that the placing methods append entries to the map's
 * lists in any order. Finish works on a copy, where it links button chains, opens duck exits and
 * sorts the lists, so the sketch itself stays open to more changes.
 */
#include "levels/Sketch.h"

#include <algorithm>

#include "levels/Flow.h"

namespace hearthside::levels {
namespace {

constexpr Cell kUp{0, 1};
constexpr Cell kRight{1, 0};

// Decides how pieces behave at a hole: whether they start there, pass through or are stopped. Flow
// reads these values to find where pieces go.
BoardValue ValueOfHole(const Drawing& outline, Cell hole) {
    switch (outline.At(hole)) {
    case 'v': return BoardValue::CanCreate;
    case 'x':
    case '(':
    case '[': return BoardValue::NotFillCreate;
    default: break;
    }
    // A column that starts below the top row gets its pieces from the hole above it.
    for (Cell above = hole; above.y <= outline.Height(); above.y++) {
        // The scan begins at the hole itself, so one with a sign of its own that has no case
        // above, such as ')', is passed through straight away.
        if (outline.At(above) != Drawing::kNothing)
            return BoardValue::CanFill;
    }
    // Nothing is drawn from here up, so only the hole right on top of a cell creates pieces. If a
    // column's cells end at y 6 on a board 9 high, the hole at 7 creates and the one at 8 doesn't.
    return outline.IsHole(hole - kUp) ? BoardValue::CanFill : BoardValue::CanCreate;
}

// The pair number goes into the level, where NextCell looks for it. Real pairs count from 1; duck
// exits use 0.
ObjElement TeleportEnd(TeleportType type, int pair, Cell cell) {
    return {.type = static_cast<int>(type), .level = pair, .x = cell.x, .y = cell.y};
}

/// Buttons are strung along their rows, and those that stand alone in a row along their column.
void LinkChains(MapData& map) {
    const FeatureInfo& chain = InfoOf(Feature::ButtonChain);
    const std::vector<Cell> buttons = chain.CellsOn(map);
    const auto has = [&](Cell cell) { return std::ranges::count(buttons, cell) > 0; };
    // Has no button to its left or right.
    const auto isAlone = [&](Cell cell) { return has(cell) && !has(cell + kRight) && !has(cell - kRight); };
    for (ObjElement& button : map.objObstacles) {
        if (!chain.Matches(button))
            continue;
        const Cell cell = button.At();
        const bool goesRight = has(cell + kRight);
        // One alone in its row at either end is enough for a link upward, so two longer rows on
        // top of each other stay separate. With buttons at (2, 3), (3, 3) and (2, 4), the first
        // links right and up and the other two hold no link of their own.
        const bool goesUp = has(cell + kUp) && (isAlone(cell) || isAlone(cell + kUp));
        const ChainLink link = goesRight ? (goesUp ? ChainLink::RightAndUp : ChainLink::Right)
                                         : (goesUp ? ChainLink::Up : ChainLink::None);
        // This replaces the level that Place wrote. The hits of a button are kept in its type, so
        // they aren't lost, and Matches ignores both for this feature.
        button.level = static_cast<int>(link);
    }
}

/// Wherever a duck can come to rest, it can leave.
void OpenDuckExits(MapData& map) {
    // The exits are added to the list that NextCell searches, but it looks only for entrances and
    // exits of pairs, so those added earlier don't change the later answers.
    for (const Cell cell : PlayableCells(map)) {
        if (!NextCell(map, cell))
            map.objTp.push_back(TeleportEnd(TeleportType::DuckExit, 0, cell));
    }
}

}  // namespace

Sketch::Sketch(const Drawing& outline) : m_map(MapData::Blank(outline.Width(), outline.Height())) {
    for (const Cell cell : outline.Cells()) {
        if (outline.IsHole(cell))
            m_map.ValueAt(cell) = ValueOfHole(outline, cell);
    }
    m_map.RedrawGround();
    // Round signs are numbered before square ones, and the count carries on from one call to the
    // next.
    LayTeleports(outline, '(', ')');
    LayTeleports(outline, '[', ']');
}

void Sketch::LayTeleports(const Drawing& outline, char entranceSign, char exitSign) {
    const std::vector<Cell> entrances = outline.Find(entranceSign);
    const std::vector<Cell> exits = outline.Find(exitSign);
    if (entrances.size() != exits.size())
        throw DesignError("a drawing has {} entrances and {} exits", entrances.size(), exits.size());
    // The first entrance found belongs to the first exit found, and so on; two kinds of brackets
    // let a drawing pair them in another way.
    for (std::size_t i = 0; i < exits.size(); ++i) {
        // Each pair adds two entries, so the list sizes 0, 2 and 4 give pairs 1, 2 and 3. This
        // holds only while the list has nothing but whole pairs, as it does before Finish adds
        // duck exits to its copy.
        const int pair = std::ssize(m_map.objTp) / 2 + 1;
        // The signs are drawn in holes: the entrance is the cell above its sign, the exit the cell
        // below.
        m_map.objTp.push_back(TeleportEnd(TeleportType::Entrance, pair, entrances[i] + kUp));
        m_map.objTp.push_back(TeleportEnd(TeleportType::Exit, pair, exits[i] - kUp));
    }
}

void Sketch::Place(Feature feature, Cell cell, int hits, PieceType colour) {
    // Soup lies on rubber that takes the hits: with 3 hits, the rubber is placed with 3 and the
    // soup itself with 1.
    if (feature == Feature::Soup)
        Place(Feature::Rubber, cell, std::exchange(hits, 1));
    const FeatureCode& code = InfoOf(feature).code;
    // Where the table fixes no type, it holds the hits for a button and the colour for the others.
    // The level counts up from firstLevel: a jewelry with 2 hits gets 2 + 2 - 1 = 3.
    const int type = code.type.value_or(feature == Feature::ButtonChain ? hits : static_cast<int>(colour));
    (m_map.*code.list).push_back({code.kind, type, code.firstLevel + hits - 1, cell.x, cell.y});
}

void Sketch::PlacePiece(Cell cell, PieceType colour) {
    m_map.objBoxes.push_back({.type = static_cast<int>(colour), .x = cell.x, .y = cell.y});
}

// The mark is kept in the ice list under a kind of its own, so IsPlain finds the cell taken.
void Sketch::LeaveEmpty(Cell cell) {
    m_map.objIce.push_back({static_cast<int>(IceKind::EmptyCell), 1, 1, cell.x, cell.y});
}

// A weight of zero or less adds no entry, so the colour stays out of the bag.
void Sketch::Supply(PieceType type, int weight) {
    if (weight > 0)
        m_map.creators.push_back({type, weight});
}

// Floor and grass aren't checked, so a cell over sand can still be plain. Cages, bubble covers and
// the other cells of big obstacles are found through ShutAtStart. The cell must be on the board.
bool Sketch::IsPlain(Cell cell) const {
    for (const auto list :
         {&MapData::objBoxes, &MapData::objObstacles, &MapData::objIce, &MapData::objRubber}) {
        if (std::ranges::count(m_map.*list, cell, &ObjElement::At) > 0)
            return false;
    }
    return !IsHole(m_map.ValueAt(cell)) && !ShutAtStart(m_map).contains(cell);
}

MapData Sketch::Finish(std::vector<Target> targets) const {
    MapData map = m_map;
    map.targets = std::move(targets);
    LinkChains(map);
    if (std::ranges::count(map.targets, Goal::Duck, &Target::type) > 0)
        OpenDuckExits(map);

    std::ranges::sort(map.creators, {}, &Creator::k);
    for (const FeatureInfo& info : AllFeatures()) {
        // Sorts by row, then column. Several features share a list, which is then sorted again
        // without effect, and the stable sort keeps entries on one cell in the order they were
        // placed.
        std::ranges::stable_sort(map.*info.code.list, {},
                                 [](const ObjElement& entry) { return std::pair(entry.y, entry.x); });
    }
    return map;
}

std::vector<Cell> BlockAnchors(const Drawing& drawing, char sign) {
    std::vector<Cell> anchors;
    std::set<Cell> taken;
    // Needs the cells from the bottom row up and from left to right, so that the first one not yet
    // taken is the lower left of a new square. A band from (2, 0) to (5, 1) gives the anchors (2,
    // 1) and (4, 1).
    for (const Cell lowerLeft : drawing.Find(sign)) {
        if (taken.contains(lowerLeft))
            continue;
        anchors.push_back(lowerLeft + kUp);
        for (const Cell cell : BigObstacleCells(anchors.back())) {
            if (drawing.At(cell) != sign)
                throw DesignError("the cells of {} don't form squares of two by two", sign);
            taken.insert(cell);
        }
    }
    return anchors;
}

}  // namespace hearthside::levels
