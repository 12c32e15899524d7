/*
 * Turns rows of text into a board on a controller that is never started. The constructor wires up
 * the nodes that the rules draw on. Draw then splits each cell's token, builds its piece or
 * obstacle first and lays the layers over it, and Goals fills the counters. After that a test
 * marks cells with Blast, Beside or Matched, which only write to the status arrays, and Sweep lets
 * the game's own rules act on those marks.
 */
#include "BlockerBoard.h"

#include "engine/widgets/Text.h"
#include "support/UnstartedControl.h"

namespace hearthside {
namespace {

// Reads the number at `from`, or 1 when no digit stands there, so "W" is wood of one hit. Parsing
// stops at the first character that is no digit: "N2>" gives 2 and leaves the join sign to Place.
int Number(const std::string& token, std::size_t from) {
    return from < token.size() && std::isdigit(static_cast<unsigned char>(token[from])) != 0
               ? std::stoi(token.substr(from))
               : 1;
}

}  // namespace

BlockerBoard::BlockerBoard() {
    EnsureCanvas();
    Node& root = Canvas().AddChild("level");
    level = root;
    control = UnstartedControl::AddTo(root);
    control->m_actionRoot = root.AddChild("actions");
    control->m_baseBox = "m3game/piece";

    Node& panel = root.AddChild("panel");
    panel.anchoredPosition = {-500, 200};
    // Two goal rows, each with an image, a hidden tick and a count. Goals indexes the counts with
    // at(), so a third goal throws.
    for (int i = 0; i < 2; ++i) {
        Node& icon = panel.AddChild(fmt::format("icon{}", i));
        icon.anchoredPosition.y = static_cast<float>(-100 * i);
        control->m_targetBox.push_back(icon.Add<Image>());
        icon.AddChild("gou").SetActive(false);
        control->m_targeText.push_back(icon.AddChild("count").Add<Text>());
    }
}

// The first slash ends the piece and each later one ends a layer: "W2/p1/s1" places W2, then lays
// p1 and s1. A slash at the very end adds nothing. The piece has to come first because ice, rubber
// and bubbles are set on the piece in the cell.
void BlockerBoard::Draw(const std::vector<std::string>& rows) {
    UnstartedControl::DrawRows(*control, rows, [this](Cell cell, const std::string& token) {
        const std::size_t slash = token.find('/');
        Place(cell, token.substr(0, slash));
        for (std::size_t at = slash; at != std::string::npos && at + 1 < token.size();) {
            const std::size_t next = token.find('/', at + 1);
            Layer(cell, token.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
            at = next;
        }
    });
}

// The logical and the shown count start equal; they part only while a token is in flight. A duck
// goal also sets the number of ducks still to come.
void BlockerBoard::Goals(const std::vector<Target>& goals) {
    BoardModel& board = control->board;
    board.m_targetNum = static_cast<int>(goals.size());
    for (std::size_t i = 0; i < goals.size(); ++i) {
        board.m_collectTargets.at(i) = goals[i];
        board.m_targetCounts.at(i) = board.m_targetCounts2.at(i) = goals[i].num;
        control->m_targeText.at(i)->SetNumber(goals[i].num);
        if (goals[i].type == Goal::Duck)
            board.m_remainNutNums = goals[i].num;
    }
}

Ref<BaseBox> BlockerBoard::MakePiece(Cell cell) {
    return UnstartedControl::AddPiece(*control, cell);
}

// Puts the obstacle into the grid before Place initialises it. A big one gets its cake parts
// whatever it turns out to be, since the kind is only chosen by the Init call that follows.
Ref<Obstacle> BlockerBoard::MakeObstacle(Cell cell, bool isBig) {
    Node& node = control->GetNode().AddChild("obstacle");
    node.SetLocalPosition(control->GetPoint(cell));
    Obstacle& obstacle = isBig ? node.Add<BigObstacle>() : node.Add<Obstacle>();
    obstacle.m_texture = node.AddChild("texture").Add<Image>();
    if (isBig) {
        auto& big = static_cast<BigObstacle&>(obstacle);
        for (int i = 0; i < BigObstacle::kCakePieces; ++i)
            big.m_cakeObject.push_back(node.AddChild(fmt::format("part{}", i)));
    }
    control->board.Obstacle_Arr[cell] = obstacle;
    return obstacle;
}

// Unlike MakeObstacle this leaves the grid alone: each kind of cover has its own array, which
// Layer fills.
template <class View>
Ref<View> BlockerBoard::MakeCover(Cell cell) {
    Node& node = control->GetNode().AddChild("cover");
    node.SetLocalPosition(control->GetPoint(cell));
    node.Add<Image>();
    return node.Add<View>();
}

// An empty cell and `_` leave the grid untouched, so a second Draw can add pieces around what
// already stands there, and the cells of a big obstacle are not overwritten.
void BlockerBoard::Place(Cell cell, const std::string& token) {
    if (token.empty() || token == "." || token == "_")
        return;
    const char what = token[0];
    const int n = Number(token, 1);
    // Only the first digit counts as the colour.
    if (std::isdigit(static_cast<unsigned char>(what)) != 0)
        return MakePiece(cell)->InitType(cell, static_cast<PieceType>(what - '0'), SpecialType::No_Clear);

    switch (what) {
    case 'o': return MakePiece(cell)->InitQiu(cell);
    case 'b': return MakePiece(cell)->InitType(cell, PieceType::Bottle, SpecialType::No_Clear);
    case 's': return MakePiece(cell)->InitSoup(cell);
    case 'd': return MakePiece(cell)->InitDuck(cell);
    case 't': return MakePiece(cell)->InitTimeBomb(cell, static_cast<PieceType>(n));
    case 'j': return MakePiece(cell)->InitJelly(cell, n);
    case 'g': return MakePiece(cell)->InitGrassBag(cell, n);
    case 'm': return MakePiece(cell)->InitJamJar(cell, n);
    case 'x': return MakePiece(cell)->InitGiftBox(cell, n);
    case 'k': return MakePiece(cell)->InitStone(cell, StoneType::Stone, n);
    case 'q': return MakePiece(cell)->InitStone(cell, StoneType::GrassStone, n);
    case 'W': return MakeObstacle(cell, false)->Init(static_cast<int>(PlainObstacleType::Wood), n);
    case 'L': return MakeObstacle(cell, false)->Init(static_cast<int>(PlainObstacleType::Lamp), n);
    case 'Y': return MakeObstacle(cell, false)->InitToyBox(n);
    case 'E': return MakeObstacle(cell, false)->InitJewelry(n, ObstacleKind::Jewelry);
    case 'A': return MakeObstacle(cell, false)->InitColorCarton(1, n);
    case 'P': return MakeObstacle(cell, false)->InitFlowerpot(n);
    case 'R': return MakeObstacle(cell, false)->InitBreadMachine();
    case 'I': return MakeObstacle(cell, false)->InitIceMachine();
    case 'N': {
        const Ref<Obstacle> link = MakeObstacle(cell, false);
        const char join = token.back();
        // The join sign picks the link's shape: 2 for right, 3 for up, 4 for both, 1 for none or
        // for a sign it does not know.
        link->InitButtonChain(n, join == '>' ? 2 : join == '^' ? 3 : join == '+' ? 4 : 1);
        // Joined as the level start joins them, to the right first and then up.
        if (join == '>' || join == '+')
            link->SetArrow(0);
        if (join == '^' || join == '+')
            link->SetArrow(1);
        // A link also gets an arrow back to a left neighbour that points right, so a hit can
        // travel both ways. In "N2> N1" this works only if the left link is already placed.
        if (const Ref<Obstacle> left = cell.x > 0 ? ObstacleAt({cell.x - 1, cell.y}) : nullptr;
            left && left->arrow[0])
            link->SetArrow(2);
        return;
    }
    case 'C':
    case 'F':
    case 'M': {
        // The downcast holds because MakeObstacle was asked for a big obstacle.
        const auto big = Ref<BigObstacle>(static_cast<BigObstacle*>(MakeObstacle(cell, true).Get()));
        if (what == 'C')
            big->InitPoint(cell, n);
        else if (what == 'F')
            big->InitCloth(cell);
        else
            big->InitBubbleMachine(cell);
        // All four cells share one object, so a hit on any of them finds it. As y grows upwards,
        // one drawn at (0, 1) also takes (1, 1), (0, 0) and (1, 0).
        for (const Cell part : {Cell{1, 0}, Cell{0, -1}, Cell{1, -1}})
            control->board.Obstacle_Arr[cell + part] = big;
        return;
    }
    // An unknown letter fails the test but lets the rest of the board be drawn.
    default: ADD_FAILURE() << "no piece or obstacle " << token;
    }
}

// Covers, sand, oil, grass and exits go into arrays of their own and need no piece. Ice, rubber
// and bubbles are set on the piece, so they must not be drawn on an empty cell or an obstacle. An
// empty layer, as in "1//o", throws at at(0).
void BlockerBoard::Layer(Cell cell, const std::string& token) {
    BoardModel& board = control->board;
    const int n = Number(token, 1);
    switch (token.at(0)) {
    case 'c': {
        const Ref<Cage> cage = MakeCover<Cage>(cell);
        cage->Init(1, n);
        board.Cage_Arr[cell] = cage;
        break;
    }
    case 'p': {
        const Ref<PaoPao> cover = MakeCover<PaoPao>(cell);
        cover->Init(1, n);
        board.PaoPao_Arr[cell] = cover;
        break;
    }
    case 's': {
        const Ref<Floor> sand = MakeCover<Floor>(cell);
        sand->Init(1, n);
        board.Floor_Arr[cell] = sand;
        break;
    }
    case 'i': Piece(cell)->SetIce(n); break;
    case 'r': Piece(cell)->SetRubber(n); break;
    case 'u': Piece(cell)->SetBubble(); break;
    case 'o': board.OilBg_Arr[cell] = true; break;
    case 'g': board.GrassBg_Arr[cell] = board.GrassSp_Arr[cell] = true; break;
    case 'e': board.NutEnd_Arr[cell] = 1; break;
    default: ADD_FAILURE() << "no layer " << token;
    }
}

// A cell that is already marked ignores the blast. An obstacle or a bubble cover takes the hit in
// place of what lies under it, so the cell itself is not set to clear.
void BlockerBoard::Blast(Cell cell) {
    BoardModel& board = control->board;
    if (board.Status_Arr[cell] != CellState::Available)
        return;
    if (board.Obstacle_Arr[cell] || board.PaoPao_Arr[cell]) {
        board.ObsStatus_Arr[cell] = ObstacleHit::Hit;
        return;
    }
    // A bottle needs both marks: the hit here and the clearing below.
    if (const Ref<BaseBox> piece = board.Box_Arr[cell]; piece && piece->m_type == PieceType::Bottle)
        board.ObsStatus_Arr[cell] = ObstacleHit::Hit;
    board.Status_Arr[cell] = CellState::PrepareToClear;
}

void BlockerBoard::Beside(Cell cell) {
    control->board.ObsStatus_Arr[cell] = ObstacleHit::Hit;
}

void BlockerBoard::Matched(Cell cell) {
    control->board.Status_Arr[cell] = CellState::PrepareToClear;
}

// Ducks, time bombs, ice machines and the spread of oil are not part of this; tests call those
// rules directly.
void BlockerBoard::Sweep() {
    GameDoObj& rules = *control->gameDoObj;
    rules.DoCage();
    rules.DoObstacle();
    rules.DoIce();
    rules.DoFloor();
    rules.DoGrass();
}

// A missing image or sprite gives an empty path, so a comparison fails instead of reading through
// null.
std::string BlockerBoard::PictureOf(const Ref<Image>& image) {
    return image && image->sprite ? image->sprite->path : "";
}

}  // namespace hearthside
