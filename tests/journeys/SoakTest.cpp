/*
 * Random boards are tested in two ways here. One test plays them through a shared harness and
 * expects no faults. The other only generates map data, reduces it to a colour per cell and
 * searches that for ready-made matches.
 */
#include <map>

#include "framework/level/LevelCheck.h"
#include "playtest/Soak.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::IsEmpty;

/// A few seeded games on random boards with every blocker; the long run is the playtest's `soak`.
TEST(Soak, RandomBoardsKeepTheirInvariants) {
    Harness harness;
    Soak soak(harness, 7);
    constexpr int kGames = 30;
    for (int i = 0; i < kGames; ++i)
        soak.PlayGame();
    EXPECT_THAT(soak.Faults(), IsEmpty());
    // Thirty games that end after a single turn give 30, which is not enough: some must really be
    // played.
    EXPECT_GT(soak.Turns(), kGames);
    EXPECT_THAT(harness.Problems(), IsEmpty());
}

/// The colour that a designer's piece matches by, 0 for none.
int MatchColour(const ObjElement& piece) {
    if (piece.kind == static_cast<int>(PieceKind::Ball))
        return static_cast<int>(PieceType::Ball);
    return piece.kind == static_cast<int>(PieceKind::Plain) && piece.type <= static_cast<int>(PieceType::Ball)
               ? piece.type
               : 0;
}

TEST(Soak, RandomBoardsPassTheLevelCheckAndStartWithoutARunOfDesignersPieces) {
    Random random(11);
    for (int i = 0; i < 1000; ++i) {
        const MapData map = Soak::RandomLevel(random);
        EXPECT_TRUE(CheckLevel(map)) << CheckLevel(map).Reason();
        std::map<std::pair<int, int>, int> colours;
        for (const ObjElement& piece : map.objBoxes)
            colours[{piece.x, piece.y}] = MatchColour(piece);
        // The colour guard keeps two colourless pieces, both 0, from counting as alike; a
        // neighbour off the board is simply not found.
        const auto same = [&](int x, int y, int colour) {
            const auto found = colours.find({x, y});
            return colour > 0 && found != colours.end() && found->second == colour;
        };
        for (const auto& [at, colour] : colours) {
            const auto [x, y] = at;
            // Looking only right and up is enough, as every cell takes its turn: a run over x = 2,
            // 3, 4 is found from x = 2, a square from its lower left.
            const bool run = (same(x + 1, y, colour) && same(x + 2, y, colour)) ||
                             (same(x, y + 1, colour) && same(x, y + 2, colour)) ||
                             (same(x + 1, y, colour) && same(x, y + 1, colour) && same(x + 1, y + 1, colour));
            EXPECT_FALSE(run && colour > 0) << "board " << i << " at (" << x << ", " << y << ")";
        }
    }
}

}  // namespace
}  // namespace hearthside
