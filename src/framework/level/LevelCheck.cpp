/*
 * Validates a level's data and reports the first rule it breaks. `Run` checks the board, the goals
 * and the colours, then each list of entries, and last whether the teleports pair up. The rules
 * report through `Require`, which keeps one failure, and `Occupy` finds entries that claim the
 * same cell.
 */
#include "framework/level/LevelCheck.h"

#include <optional>
#include <set>

#include <fmt/format.h>

namespace hearthside {
namespace {

// The most that a goal may ask for. A count of 0 is accepted too.
constexpr int kMaxCount = 99'999;
/// The colour bag holds four entries for each unit of weight.
constexpr int kMaxTotalWeight = 10'000;
constexpr int kCakeSlices = 8;

std::string Where(Cell cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

/// Goes through a level rule by rule and keeps the first that is broken.
class LevelChecker {
public:
    // Holds the map by reference and gathers cells as it goes, so a checker serves one run over a
    // map that outlives it.
    explicit LevelChecker(const MapData& map) : m_map(map) {}

    Result<> Run() {
        // The board comes first because later rules look cells up in it. Obstacles come before
        // pieces, so when the two collide the message names the piece.
        CheckBoard();
        CheckGoals();
        CheckColours();
        CheckEach("obstacle", m_map.objObstacles, &LevelChecker::CheckObstacle);
        CheckEach("piece", m_map.objBoxes, &LevelChecker::CheckPiece);
        CheckEach("cage", m_map.objCage, &LevelChecker::CheckCover);
        CheckEach("bubble cover", m_map.objPaoPao, &LevelChecker::CheckCover);
        CheckEach("floor", m_map.objFloor, &LevelChecker::CheckFloor);
        CheckEach("grass", m_map.objGrass, nullptr);
        CheckEach("rubber", m_map.objRubber, &LevelChecker::CheckRubber);
        CheckEach("ice", m_map.objIce, &LevelChecker::CheckIce);
        CheckEach("teleport", m_map.objTp, &LevelChecker::CheckTeleport);
        CheckTeleportPairs();
        return m_failure ? Result<>(*m_failure) : Result<>();
    }

private:
    using EntryRule = void (LevelChecker::*)(const ObjElement&);

    // Returns whether this rule holds, even when an earlier failure is the one kept. The subject
    // goes in front, as in "piece at (2, 3): it stands on a hole".
    bool Require(bool holds, std::string_view otherwise) {
        if (!holds && !m_failure)
            m_failure = {m_subject + std::string(otherwise)};
        return holds;
    }

    // Takes enums as well as numbers and prints both as integers, such as "the number of slices is
    // 9, not 1 to 8". The text is built only when the value is out of range.
    template <class Number>
    bool RequireRange(std::string_view name, Number value, Number least, Number most) {
        return (value >= least && value <= most) ||
               Require(false, fmt::format("{} is {}, not {} to {}", name, static_cast<int>(value),
                                          static_cast<int>(least), static_cast<int>(most)));
    }

    // At least one hit is needed; rubber and ice, which allow 0, check their own range.
    void RequireHits(int hits) { RequireRange("the level", hits, 1, kMaxBlockerLevel); }

    void RequireColour(const ObjElement& entry) {
        RequireRange("the colour", entry.TypeAs<PieceType>(), PieceType::Colour1, PieceType::Colour6);
    }

    void Occupy(std::set<Cell>& layer, Cell cell) {
        // The edge is tested first, so a cell outside the board is never recorded. `insert`
        // reports false for a cell that is already in the layer.
        if (Require(m_map.Contains(cell), "it reaches beyond the edge of the board"))
            Require(layer.insert(cell).second, fmt::format("the cell {} is already taken", Where(cell)));
    }

    void CheckBoard() {
        // Wrong sides end the check here, since the sizes expected below are their products.
        if (!RequireRange("the width", m_map.width, 1, MapData::kMaxSide) ||
            !RequireRange("the height", m_map.height, 1, MapData::kMaxSide))
            return;
        const int cells = m_map.width * m_map.height;
        // Corners outnumber cells by one in each direction: a board of 9 by 9 needs 81 board
        // values and 100 corner codes.
        const int corners = (m_map.width + 1) * (m_map.height + 1);
        Require(std::ssize(m_map.boradData) == cells,
                fmt::format("boradData has {} entries, not {}", m_map.boradData.size(), cells));
        Require(std::ssize(m_map.groundData) == corners,
                fmt::format("groundData has {} entries, not {}", m_map.groundData.size(), corners));
        for (const BoardValue value : m_map.boradData)
            RequireRange("a board value", value, BoardValue::NotFillCreate, BoardValue::Playable);
        for (const int code : m_map.groundData)
            Require(code >= 0, "a corner code is negative");
    }

    void CheckGoals() {
        RequireRange("the number of moves", m_map.move, 1, MapData::kMaxMoves);
        RequireRange("the difficulty", m_map.difficulty, Difficulty::Normal, Difficulty::SuperHard);
        // The type is spelled out because `std::ssize` returns a wider one than the limits have,
        // and the template takes a single type.
        RequireRange<int>("the number of goals", std::ssize(m_map.targets), 1, MapData::kMaxTargets);
        for (const Target& target : m_map.targets) {
            RequireRange("a goal's code", target.type, Goal::Colour1, Goal::ButtonChain);
            RequireRange("a goal's count", target.num, 0, kMaxCount);
        }
    }

    void CheckColours() {
        // Adding goes on after a weight has failed its range, so the sum is 64 bits wide to hold
        // such values without overflow.
        std::int64_t total = 0;
        for (const Creator& creator : m_map.creators) {
            RequireRange("a colour's number", creator.k, PieceType::Colour1, PieceType::Bottle);
            RequireRange("a colour's weight", creator.v, 0, kMaxTotalWeight);
            total += creator.v;
        }
        // Single weights may be 0, but not all of them. A total of exactly 10,000 still passes.
        Require(total > 0, "there are no colours: none has a weight above 0");
        Require(total <= kMaxTotalWeight,
                fmt::format("the colours' weights add up to more than {}", kMaxTotalWeight));
    }

    /// A rule runs only while nothing is broken, so it may rely on the board and on its entry's cell.
    void CheckEach(std::string_view what, const std::vector<ObjElement>& entries, EntryRule rule) {
        // Starts afresh for each list, so a cage and a bubble cover may share a cell while two
        // cages may not.
        m_layer.clear();
        for (const ObjElement& entry : entries) {
            m_subject = fmt::format("{} at {}: ", what, Where(entry.At()));
            Require(m_map.Contains(entry.At()), "it is outside the board");
            // Grass passes no rule and is only checked for lying on the board.
            if (rule && !m_failure)
                (this->*rule)(entry);
        }
        // Otherwise the messages of `CheckTeleportPairs` would begin with the last entry's name.
        m_subject.clear();
    }

    void PlacePiece(Cell cell) {
        // The lookup relies on `CheckEach` having found the cell on the board.
        Require(!IsHole(m_map.ValueAt(cell)), "it stands on a hole");
        Occupy(m_piecesAndObstacles, cell);
    }

    void CheckPiece(const ObjElement& piece) {
        PlacePiece(piece.At());
        switch (piece.KindAs<PieceKind>()) {
        case PieceKind::Plain:
            RequireRange("the type", piece.TypeAs<PieceType>(), PieceType::Colour1, PieceType::Bottle);
            // For a plain piece the level field holds its special, which is checked only on
            // colours.
            if (IsColour(piece.TypeAs<PieceType>()))
                RequireRange("the special", piece.LevelAs<SpecialType>(), SpecialType::No_Clear,
                             SpecialType::Fly_Clear);
            break;
        case PieceKind::TimeBomb: RequireColour(piece); break;
        // A stone has its type checked and then falls through to the hit check it shares with the
        // kinds below.
        case PieceKind::Stone:
            RequireRange("the type", piece.TypeAs<StoneType>(), StoneType::Stone, StoneType::GrassStone);
            [[fallthrough]];
        case PieceKind::Jelly:
        case PieceKind::GrassBag:
        case PieceKind::JamJar: RequireHits(piece.level); break;
        default: break;
        }
    }

    void CheckObstacle(const ObjElement& obstacle) {
        const auto kind = obstacle.KindAs<ObstacleKind>();
        // A big obstacle covers several cells, so it leaves before the single cell is taken.
        if (kind == ObstacleKind::Big)
            return CheckBigObstacle(obstacle);
        // A gift box must not stand on a hole, as a piece must not. Other obstacles may, but they
        // still share the layer, so no piece can take their cell.
        if (kind == ObstacleKind::GiftBox)
            PlacePiece(obstacle.At());
        else
            Occupy(m_piecesAndObstacles, obstacle.At());

        switch (kind) {
        case ObstacleKind::BreadMachine:
        case ObstacleKind::IceMachine: break;
        // A button chain keeps its hits in the type field, not in the level.
        case ObstacleKind::ButtonChain: RequireHits(obstacle.type); break;
        // The carton uses both fields: the type is its colour and the level its hits.
        case ObstacleKind::ColourCarton: RequireColour(obstacle); [[fallthrough]];
        case ObstacleKind::ToyBox:
        case ObstacleKind::GiftBox:
        case ObstacleKind::Jewelry:
        case ObstacleKind::Flowerpot: RequireHits(obstacle.level); break;
        default:
            RequireRange("the type", obstacle.TypeAs<PlainObstacleType>(), PlainObstacleType::Wood,
                         PlainObstacleType::Lamp);
            RequireHits(obstacle.level);
        }
    }

    void CheckBigObstacle(const ObjElement& obstacle) {
        const auto type = obstacle.TypeAs<BigObstacleType>();
        // Types outside this range claim no cells and have no further rule.
        if (type < BigObstacleType::Cake || type > BigObstacleType::BubbleMachine)
            return;
        // `CheckEach` tested only the entry's own cell, so `Occupy` has to test the others against
        // the edge.
        for (const Cell cell : BigObstacleCells(obstacle.At()))
            Occupy(m_piecesAndObstacles, cell);
        if (type == BigObstacleType::Cake)
            RequireRange("the number of slices", obstacle.level, 1, kCakeSlices);
    }

    void CheckCover(const ObjElement& cover) {
        Occupy(m_layer, cover.At());
        RequireHits(cover.level);
    }

    void CheckFloor(const ObjElement& floor) {
        // Only sand claims its cell and needs hits; other floors may repeat a cell.
        if (floor.TypeAs<FloorType>() == FloorType::Sand)
            CheckCover(floor);
    }

    void CheckRubber(const ObjElement& rubber) {
        // Rubber claims no cell, so several may lie on one. A bubble's level is not looked at.
        if (rubber.KindAs<RubberKind>() != RubberKind::Bubble)
            RequireRange("the level", rubber.level, 0, kMaxBlockerLevel);
    }

    void CheckIce(const ObjElement& ice) {
        if (ice.KindAs<IceKind>() == IceKind::Ice)
            RequireRange("the level", ice.level, 0, kMaxBlockerLevel);
    }

    void CheckTeleport(const ObjElement& teleport) {
        const auto type = teleport.TypeAs<TeleportType>();
        if (type != TeleportType::Entrance && type != TeleportType::Exit)
            return;
        const bool isEntrance = type == TeleportType::Entrance;
        // Entrances and exits are kept apart, so one cell may hold one of each, but not two of a
        // kind.
        TeleportEnds& ends = isEntrance ? m_entrances : m_exits;
        RequireRange("the pair's number", teleport.level, 1, MapData::kMaxTeleportPair);
        Require(ends.pairs.insert(teleport.level).second,
                fmt::format("pair {} has two {}", teleport.level, isEntrance ? "entrances" : "exits"));
        Occupy(ends.cells, teleport.At());
    }

    // Also runs after a failure, when the sets may be incomplete. That does no harm, because
    // `Require` keeps the earlier failure.
    void CheckTeleportPairs() {
        for (const int pair : m_entrances.pairs)
            Require(m_exits.pairs.contains(pair),
                    fmt::format("teleport {} has an entrance but no exit", pair));
        for (const int pair : m_exits.pairs)
            Require(m_entrances.pairs.contains(pair),
                    fmt::format("teleport {} has an exit but no entrance", pair));
    }

    struct TeleportEnds {
        std::set<int> pairs;
        std::set<Cell> cells;
    };

    const MapData& m_map;
    // Kept across both lists, unlike `m_layer`, so that a piece on an obstacle's cell is noticed.
    std::set<Cell> m_piecesAndObstacles;
    /// The cells taken in the list that is being checked.
    std::set<Cell> m_layer;
    TeleportEnds m_entrances;
    TeleportEnds m_exits;
    /// Names the entry that is being checked.
    std::string m_subject;
    // Stays empty while no rule is broken, which `Run` turns into success.
    std::optional<Failure> m_failure;
};

}  // namespace

Result<> CheckLevel(const MapData& map) {
    return LevelChecker(map).Run();
}

}  // namespace hearthside
