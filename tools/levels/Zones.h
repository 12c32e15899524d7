#pragma once

#include <map>
#include <optional>

#include "levels/Drawing.h"

namespace hearthside::levels {

/// A motif as it lies on a board: the cells of its body, wall, spots and blocks.
class Zones {
public:
    static constexpr char kBody = '1';
    static constexpr char kWall = '=';
    static constexpr char kSpots = '*';
    static constexpr char kBlocks = 'B';
    static constexpr int kDeepest = 3;

    /// Each with its depth, from 1 to `kDeepest`. A block is there by its upper left cell.
    using Places = std::map<Cell, int>;

    /// Centres the motif on the board, `lift` rows above its floor. A zone that loses much to holes is left
    /// out.
    Zones(const Drawing& board, Drawing motif, int lift);

    const Places& Of(char zone) const { return m_zones.at(zone); }
    /// Gives the body those cells of another zone that it would have gaps without.
    void FillBodyFrom(char zone);
    /// Makes the wall the outermost layer of the body.
    void JoinWallToBody();

private:
    std::map<char, Places> m_zones{{kBody, {}}, {kWall, {}}, {kSpots, {}}, {kBlocks, {}}};
};

}  // namespace hearthside::levels
