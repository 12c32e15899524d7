// The controller's part in the board build: the level's cells, pieces, blockers and layers as its file lays
// them out, and the shuffle that gives the start board a move.

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/level/LevelFile.h"
#include "framework/overlays/Loading.h"
#include "framework/ui/Utils.h"
#include "match3/GameControl.h"
#include "match3/model/StartColours.h"
#include "match3/views/BaseBox.h"
#include "match3/views/BigObstacle.h"
#include "match3/views/Board.h"
#include "match3/views/Cage.h"
#include "match3/views/Floor.h"
#include "match3/views/MapGround.h"
#include "match3/views/PaoPao.h"
#include "services/cloud/RemoteConfigData.h"

namespace hearthside {
namespace {

/// A duck exit's mark sits this far below the middle of its cell.
constexpr float kDuckExitDrop = 50;
/// How long the notice of a level that can't be played shows before the way home.
constexpr double kRefusalNotice = 2;
/// A start board without a move is shuffled in place at most this often before a piece becomes a flyer.
constexpr int kStartShuffleTries = 50;

}  // namespace

// Loads the current level and hands it to the overload that builds it. On a failed load the board
// stays untouched, and the caller must not go on with the level start.
bool GameControl::InitMap() {
    Result<MapData> map = LoadLevel(Globals().curLevel);
    if (!map) {
        // Nothing has been spent or saved yet, so the way home loses nothing.
        LogError("The level cannot be played: {}", map.Reason());
        // The goal and move displays have no level to show, so both panels go before the notice
        // appears.
        SetActive(m_targetBg, false);
        SetActive(m_toolBg, false);
        Utils::showTxt(TextOr("level_unavailable", "This level can't be played right now."));
        After(kRefusalNotice, [] { GoToScene("Main"); });
        return false;
    }
    InitMap(*map);
    return true;
}

// Only the position and the grid entry are set here. The caller must give the piece its kind with
// one of the `Init` calls, and must expect null when the template yields no piece.
Ref<BaseBox> GameControl::PlacePiece(Cell cell) {
    const Ref<BaseBox> box = Instantiate<BaseBox>(m_baseBox, GetNode());
    if (!box)
        return nullptr;
    box->GetNode().SetLocalPosition(GetPoint(cell));
    board.Box_Arr[cell] = box;
    return box;
}

void GameControl::PlaceInputCell(Cell cell) {
    const Ref<Node> input = Instantiate(geziObj, m_boardLayer);
    if (!input)
        return;
    input->SetLocalPosition(GetPoint(cell));
    if (const Ref<Board> touch = input->Get<Board>())
        touch->cell = cell;
}

// The order of the passes matters. The designer's obstacles and pieces go in first, because the
// colour plan works around them; the plan then fills the cells left over. Ice, rubber and bubbles
// follow, since they are put on pieces that must already exist. The shuffle comes after all of
// these, so that it judges the finished board.
void GameControl::InitMap(const MapData& map) {
    // Returns null when the template yields no node, so callers that need the node test it first.
    const auto place = [this](const std::string& path, const NodeRef& parent, Cell cell) {
        const Ref<Node> node = Instantiate(path, parent);
        if (node)
            node->SetLocalPosition(GetPoint(cell));
        return node;
    };

    board.m_creators = map.creators;
    // The bag has to be filled before any random colour is drawn for the board below.
    SetShowList();

    const int level = Globals().curLevel;
    board.m_moveNum = map.move;
    // Zero from the remote configuration means no override: a file with 25 moves keeps 25, while a
    // remote 30 replaces it.
    if (const int moves = RemoteConfigData::Instance().GetMovesByLv(level); moves != 0) {
        board.m_moveNum = moves;
        Log("[RemoteConfig] move {}", moves);
    }
    m_moveText->SetNumber(board.m_moveNum);
    m_lvText->SetText(Translate("level_short", std::to_string(level)));

    board.m_width = map.width;
    board.m_height = map.height;
    const int w = map.width;
    const int h = map.height;

    // Teleporters are paired by the number in `level`. An exit numbered 2 on cell (3, 0) stores 2
    // in `Tp_Down_Arr` and the cell itself in slot 2 of this array; the entrance numbered 2 stores
    // 2 in `Tp_Up_Arr`, and slot 2 then gives the cell where its pieces come out. A number beyond
    // the array makes `at` throw.
    board.Tp_Down_Vec_Arr.fill({});
    for (const ObjElement& entry : map.objTp) {
        const Cell cell = entry.At();
        switch (entry.TypeAs<TeleportType>()) {
        case TeleportType::DuckExit:
            if (const Ref<Node> mark = place("m3game/hole/duck_end", GetNode(), cell))
                mark->SetLocalPosition(GetPoint(cell) - Vec2{0, kDuckExitDrop});
            // The exit counts even if its mark could not be made.
            board.NutEnd_Arr[cell] = 1;
            break;
        case TeleportType::Exit:
            place("m3game/hole/tp_up", GetNode(), cell);
            board.Tp_Down_Arr[cell] = entry.level;
            board.Tp_Down_Vec_Arr.at(static_cast<std::size_t>(entry.level)) = cell;
            break;
        case TeleportType::Entrance:
            place("m3game/hole/tp_down", GetNode(), cell);
            board.Tp_Up_Arr[cell] = entry.level;
            break;
        }
    }

    // The ground is described by cell corners, one more than the cells each way. The file holds
    // them row by row and the layer takes them column first: on a board 9 wide, corner x = 2, y =
    // 1 is entry 1 * 10 + 2 = 12 and lands in `corners[2][1]`.
    std::vector<std::vector<int>> corners(static_cast<std::size_t>(w + 1), std::vector<int>(h + 1));
    for (int i = 0; i <= h; ++i) {
        for (int j = 0; j <= w; ++j)
            corners[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] =
                map.groundData.at(static_cast<std::size_t>(i * (w + 1) + j));
    }
    mapGround->setData(w, h, corners);

    m_grassLayer->InitGrassData(w, h);
    for (const ObjElement& entry : map.objGrass) {
        board.GrassBg_Arr[entry.At()] = true;
        board.GrassSp_Arr[entry.At()] = true;
    }
    if (!map.objGrass.empty())
        m_grassLayer->RedrawTiles(w, h, board.GrassBg_Arr);

    for (const ObjElement& entry : map.objFloor) {
        // Sand gets a view object of its own, while every other floor type is only a flag in
        // `OilBg_Arr`.
        if (entry.TypeAs<FloorType>() == FloorType::Sand) {
            if (const Ref<Node> node = place(m_floor, GetNode(), entry.At())) {
                const Ref<Floor> floor = node->Get<Floor>();
                board.Floor_Arr[entry.At()] = floor;
                floor->Init(1, entry.level);
            }
        } else {
            board.OilBg_Arr[entry.At()] = true;
        }
    }

    for (const ObjElement& entry : map.objObstacles) {
        const Cell cell = entry.At();
        const auto kind = entry.KindAs<ObstacleKind>();
        if (kind == ObstacleKind::Big) {
            std::string path;
            switch (entry.TypeAs<BigObstacleType>()) {
            case BigObstacleType::Cake: path = m_big_obs; break;
            case BigObstacleType::ClothSet: path = "m3game/big_obstacle2"; break;
            case BigObstacleType::BubbleMachine: path = "m3game/big_obstacle3"; break;
            }
            // A type outside the three above leaves the path empty, and the entry is skipped.
            if (path.empty())
                continue;
            const Ref<Node> node = place(path, objLayer, cell);
            const Ref<BigObstacle> big = node ? node->Get<BigObstacle>() : nullptr;
            if (!big)
                continue;
            switch (entry.TypeAs<BigObstacleType>()) {
            case BigObstacleType::Cake: big->InitPoint(cell, entry.level); break;
            case BigObstacleType::ClothSet: big->InitCloth(cell); break;
            case BigObstacleType::BubbleMachine: big->InitBubbleMachine(cell); break;
            }
            // One object is entered under every cell it covers, so a walk over `Obstacle_Arr` can
            // meet the same obstacle several times.
            for (const Cell covered : BigObstacleCells(cell))
                board.Obstacle_Arr[covered] = big;
            continue;
        }
        // A gift box is a piece: it goes into `Box_Arr` and not `Obstacle_Arr`, so the colour plan
        // below reads its type instead of treating the cell as blocked.
        if (kind == ObstacleKind::GiftBox) {
            if (const Ref<BaseBox> box = PlacePiece(cell))
                box->InitGiftBox(cell, entry.level);
            continue;
        }
        const Ref<Node> node = place(m_obstacle, objLayer, cell);
        const Ref<Obstacle> obstacle = node ? node->Get<Obstacle>() : nullptr;
        if (!obstacle)
            continue;
        board.Obstacle_Arr[cell] = obstacle;
        switch (kind) {
        case ObstacleKind::BreadMachine: obstacle->InitBreadMachine(); break;
        case ObstacleKind::ToyBox:
            obstacle->InitToyBox(entry.level);
            // Toy boxes share these two counters with the ducks below: two toy boxes and one duck
            // raise each by 3.
            ++board.m_curNutNums;
            ++board.m_existNutNums;
            break;
        case ObstacleKind::IceMachine: obstacle->InitIceMachine(); break;
        case ObstacleKind::Jewelry: obstacle->InitJewelry(entry.level, ObstacleKind::Jewelry); break;
        case ObstacleKind::ColourCarton: obstacle->InitColorCarton(entry.type, entry.level); break;
        case ObstacleKind::Flowerpot: obstacle->InitFlowerpot(entry.level); break;
        case ObstacleKind::ButtonChain: obstacle->InitButtonChain(entry.type, entry.level); break;
        default: obstacle->Init(entry.type, entry.level); break;
        }
    }

    for (const ObjElement& entry : map.objBoxes) {
        const Cell cell = entry.At();
        const Ref<BaseBox> box = PlacePiece(cell);
        if (!box)
            continue;
        switch (entry.KindAs<PieceKind>()) {
        case PieceKind::Plain:
            // For a plain piece the entry's `level` field holds its special type, not a number of
            // layers.
            box->InitType(cell, entry.TypeAs<PieceType>(), entry.LevelAs<SpecialType>());
            break;
        case PieceKind::Ball: box->InitQiu(cell); break;
        case PieceKind::Jelly: box->InitJelly(cell, entry.level); break;
        case PieceKind::Soup: box->InitSoup(cell); break;
        case PieceKind::GrassBag: box->InitGrassBag(cell, entry.level); break;
        case PieceKind::TimeBomb: box->InitTimeBomb(cell, entry.TypeAs<PieceType>()); break;
        case PieceKind::Duck:
            box->InitDuck(cell);
            ++board.m_curNutNums;
            ++board.m_existNutNums;
            break;
        case PieceKind::Stone: box->InitStone(cell, entry.TypeAs<StoneType>(), entry.level); break;
        case PieceKind::JamJar: box->InitJamJar(cell, entry.level); break;
        default: box->InitRandom(cell); break;
        }
    }

    // Disabled cells are marked ahead of the fill, which leaves them without a piece. The ice and
    // bubbles of the same list have to wait until the pieces are there.
    for (const ObjElement& entry : map.objIce) {
        if (entry.KindAs<IceKind>() == IceKind::EmptyCell)
            board.Status_Arr[entry.At()] = CellState::Disabled;
    }

    // The start colours: holes and obstacles take none, and the designer's pieces constrain the rest.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Cell cell{x, y};
            // The plan holds -1 for a cell that takes no colour, 0 for one still to be chosen, and
            // otherwise the type of the piece already there. A placed piece of type 3 thus enters
            // as 3 and its empty neighbour as 0.
            int& plan = board.ElementType_Arr[cell];
            if (IsHole(map.ValueAt(cell)) || board.Obstacle_Arr[cell])
                plan = -1;
            else if (const Ref<BaseBox> box = board.Box_Arr[cell])
                plan = static_cast<int>(box->m_type);
            else
                plan = 0;
        }
    }
    // Draws from the same generator as the start shuffle, so an added or dropped draw here also
    // changes what the shuffle does.
    PlanStartColours(board, App().rulesRandom);
    Log("colour bag left {}", board.m_showList.size());

    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Cell cell{x, y};
            // Stored before the skip below, so holes and occupied cells get their value too.
            board.ChessBoard_Arr[cell] = map.ValueAt(cell);
            if (IsHole(board.ChessBoard_Arr[cell]) || board.Status_Arr[cell] == CellState::Disabled ||
                board.Obstacle_Arr[cell] || board.Box_Arr[cell])
                continue;
            const Ref<BaseBox> box = PlacePiece(cell);
            if (!box)
                continue;
            // A cell that the plan left without a colour gets a flying special of no colour
            // instead of a plain piece.
            const int t = board.ElementType_Arr[cell];
            if (t > 0)
                box->InitType(cell, static_cast<PieceType>(t), SpecialType::No_Clear);
            else
                box->InitType(cell, PieceType::None, SpecialType::Fly_Clear);
        }
    }

    for (const ObjElement& entry : map.objCage) {
        if (const Ref<Node> node = place(m_cage, objLayer, entry.At())) {
            board.Cage_Arr[entry.At()] = node->Get<Cage>();
            board.Cage_Arr[entry.At()]->Init(entry.type, entry.level);
        }
    }
    for (const ObjElement& entry : map.objPaoPao) {
        if (const Ref<Node> node = place(m_paopao, objLayer, entry.At())) {
            board.PaoPao_Arr[entry.At()] = node->Get<PaoPao>();
            board.PaoPao_Arr[entry.At()]->Init(entry.type, entry.level);
        }
    }
    for (const ObjElement& entry : map.objRubber) {
        // Entries on a cell without a piece are dropped, since there is nothing to cover.
        const Ref<BaseBox> box = board.Box_Arr[entry.At()];
        if (!box)
            continue;
        if (entry.KindAs<RubberKind>() == RubberKind::Bubble)
            box->SetBubble();
        else
            box->SetRubber(entry.level);
    }
    // The second pass over this list: `EmptyCell` entries match neither branch here, as they were
    // dealt with before the fill.
    for (const ObjElement& entry : map.objIce) {
        const Ref<BaseBox> box = board.Box_Arr[entry.At()];
        if (!box)
            continue;
        if (entry.KindAs<IceKind>() == IceKind::Ice)
            box->SetIce(entry.level);
        else if (entry.KindAs<IceKind>() == IceKind::Bubble)
            box->SetBubble();
    }

    // Every cell gets a touch node, holes and disabled cells included.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            PlaceInputCell({x, y});
    }

    ShuffleStartBoard();
    InitTarget(map.targets);
}

// Needs `gameFinish` and `gameMatch`, so `MakeRules` has to run before the board is built. A board
// that already has a move is left as planned.
void GameControl::ShuffleStartBoard() {
    if (gameFinish->CheckCanMatch(false))
        return;
    // The two lists run in parallel: `planned[i]` is the cell where `pieces[i]` started. The swaps
    // below change the cells of the pieces but never the order of this list, which is what makes
    // the way back possible.
    std::vector<Ref<BaseBox>> pieces;
    std::vector<Cell> planned;
    for (const Cell cell : board.Cells()) {
        if (gameFinish->CheckNormalBox(cell)) {
            pieces.push_back(board.Box_Arr[cell]);
            planned.push_back(cell);
        }
    }
    if (pieces.empty())
        return;
    Random& random = App().rulesRandom;
    const auto isGood = [this] { return gameFinish->CheckCanMatch(false) && !gameMatch->MatchAll(false); };
    bool found = false;
    // A single piece has no other order, so the loop is passed over and that piece becomes the
    // flyer.
    for (int attempt = 0; attempt < kStartShuffleTries && pieces.size() > 1 && !found; ++attempt) {
        // Walks from the last piece down, exchanging each with one at or before it: with three
        // pieces, the third swaps with any of the three, then the second with one of the first
        // two. Each attempt goes on from the order the last one left.
        for (std::size_t i = pieces.size() - 1; i > 0; --i) {
            const auto j = static_cast<std::size_t>(random.Below(static_cast<int>(i + 1)));
            if (i != j)
                ChangeBoxWithBox(*pieces[i], *pieces[j]);
        }
        found = isGood();
    }
    if (!found) {
        // Back to the plan, which has no match, and a flyer gives the board its move.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Each exchange brings one piece home for good, because later ones only touch other
            // cells. With A, B and C planned on 1, 2 and 3 but now on 2, 3 and 1, A's exchange
            // sends C to 2, B's sends C to 3, and C is already home.
            if (pieces[i]->GetCell() != planned[i])
                ChangeBoxWithBox(*pieces[i], planned[i]);
        }
        // Follows the way back, so the special stands in the planned order and not in the last
        // failed shuffle.
        random.Pick(pieces)->SetSpecial(SpecialType::Fly_Clear);
    }
    // The swaps changed the grid and the cells, so the nodes are now put where their pieces
    // belong, once for either outcome and without an animation.
    for (const Ref<BaseBox>& piece : pieces)
        piece->GetNode().SetLocalPosition(GetPoint(piece->GetCell()));
}

}  // namespace hearthside
