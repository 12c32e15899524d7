/*
 * Lays a motif over the middle of a board and sorts its cells into zones by their signs, leaving
 * out those that fall on holes. Each zone is then kept or emptied as a whole, by how much of it
 * landed. The two later methods only add to the body, and never change the depth of a cell already
 * in it.
 */
#include "levels/Zones.h"

#include <algorithm>

#include "levels/Sketch.h"

namespace hearthside::levels {
namespace {

/// The share of a body or a wall that must land on cells. Spots and blocks must all do so.
constexpr double kLeastShare = 0.8;
constexpr Cell kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

Zones::Zones(const Drawing& board, Drawing motif, int lift) {
    // Centring needs an even difference. A motif 5 wide on a board of 8 loses its middle column
    // and starts at column 2; one 6 wide on a board of 9 can't be centred, and all zones stay
    // empty.
    if ((board.Width() - motif.Width()) % 2 != 0) {
        if (motif.Width() % 2 == 0)
            return;
        motif = motif.WithoutMiddleColumn();
    }
    const Cell offset{(board.Width() - motif.Width()) / 2, lift};
    const auto mirror = [](const Drawing& drawing, Cell cell) {
        return Cell{drawing.Width() - 1 - cell.x, cell.y};
    };
    const auto zoneOf = [](char sign) { return sign >= kBody && sign < kBody + kDeepest ? kBody : sign; };
    const bool isSymmetric = std::ranges::all_of(
        board.Cells(), [&](Cell cell) { return board.IsHole(cell) == board.IsHole(mirror(board, cell)); });
    std::map<char, int> drawn;
    for (const Cell cell : motif.Cells()) {
        const char sign = motif.At(cell);
        const bool isBody = sign >= kBody && sign < kBody + kDeepest;
        const auto zone = m_zones.find(isBody ? kBody : sign);
        if (zone == m_zones.end())
            continue;
        // Counted before the hole checks, so that the share below is of the cells drawn.
        ++drawn[zone->first];
        // On a symmetric board a hole takes the mirrored part of a symmetric motif too, so that it stays so.
        const Cell mirrored = mirror(motif, cell);
        if (isSymmetric && zoneOf(motif.At(mirrored)) == zone->first && board.IsHole(mirrored + offset))
            continue;
        if (!board.IsHole(cell + offset))
            zone->second[cell + offset] = isBody ? sign - kBody + 1 : sign == kSpots ? 2 : 1;
    }
    for (auto& [zone, places] : m_zones) {
        // Of 10 body cells, 8 are enough and 7 are not. One lost cell empties the spots or the
        // blocks.
        if (std::ssize(places) < drawn[zone] * (zone == kBody || zone == kWall ? kLeastShare : 1))
            places.clear();
    }
    // Until here the blocks hold every cell, for the check above. Now just their anchors remain.
    if (!std::exchange(m_zones[kBlocks], {}).empty()) {
        for (const Cell anchor : BlockAnchors(motif, kBlocks))
            m_zones[kBlocks][anchor + offset] = 1;
    }
}

void Zones::FillBodyFrom(char zone) {
    Places& body = m_zones[kBody];
    Places filling;
    // New cells are gathered apart, so that one added cell doesn't count as a neighbour for the
    // next.
    for (const auto& [cell, depth] : Of(zone)) {
        if (zone == kBlocks) {
            for (const Cell part : BigObstacleCells(cell))
                filling[part] = kDeepest;
        } else if (std::ranges::count_if(kSides, [&](Cell side) { return body.contains(cell + side); }) > 1) {
            filling[cell] = kDeepest;
        }
    }
    body.merge(filling);
}

void Zones::JoinWallToBody() {
    m_zones[kBody].merge(m_zones[kWall]);
}

}  // namespace hearthside::levels
