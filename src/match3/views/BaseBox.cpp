/*
 * Sets up a board piece as one of its kinds, changes its picture as hits, specials and overlays
 * come, and plays its fall. An Init method writes cell, kind, type and level and picks the
 * picture; the Set methods then redraw from those fields, so a caller changes `m_level` before it
 * calls them. For a fall, the path is put in `arrayOfPoint`, and `Move` turns it into one tween
 * whose handle `StopMove` and `OnDestroy` cancel. A piece drawn from the bag hands its type back
 * when it is destroyed.
 */
#include "match3/views/BaseBox.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/ParentClip.h"
#include "engine/scene/Schema.h"
#include "framework/core/Global.h"
#include "framework/sound/AudioManager.h"
#include "match3/GameControl.h"

namespace hearthside {
namespace {

const Registration<BaseBox> kRegistration("BaseBox");

constexpr float kCell = 80;
/// Beyond anything of the board, for the open sides of a clip.
constexpr float kFar = 1e5F;
/// A falling piece starts this much later for each refill pass before the one it began in.
constexpr double kRoundDelay = 0.02;
/// The first cell of a straight run, and the time of each further cell before it speeds up.
constexpr double kFirstStep = 0.09;
// Each straight step takes 0.85 of the time of the one before: 0.09 s, 0.0765 s, 0.065 s and so
// on.
constexpr double kSpeedUp = 0.85;
constexpr double kSlideTime = 0.12;
/// The step time after a diagonal slide.
constexpr double kAfterSlide = 0.1;
/// A piece drawn from the bag carries a festival coin in 12 of 100, and a planned one in 16.
constexpr int kRandomFestivalChance = 11;
// The draw is compared with `<=`, so 15 lets the 16 values 0 to 15 through.
constexpr int kPlannedFestivalChance = 15;
/// Beyond this many coins on the board, no more are given out.
constexpr int kMostFestivalCoins = 21;

std::string_view SpecialPicture(SpecialType type) {
    switch (type) {
    case SpecialType::Row_Clear: return "m3game/box/box_row";
    case SpecialType::Col_Clear: return "m3game/box/box_col";
    case SpecialType::Area_Clear: return "m3game/box/box_bomb";
    case SpecialType::Color_Clear: return "m3game/box/box_color";
    case SpecialType::Fly_Clear: return "m3game/box/box_fly";
    case SpecialType::No_Clear: break;
    }
    return {};
}

std::string_view SpecialClip(SpecialType type) {
    switch (type) {
    case SpecialType::Row_Clear: return "line_row";
    case SpecialType::Col_Clear: return "line_col";
    case SpecialType::Area_Clear:
    case SpecialType::Color_Clear:
    case SpecialType::Fly_Clear: return "color_idle";
    case SpecialType::No_Clear: break;
    }
    return {};
}

int ToInt(PieceType type) {
    return static_cast<int>(type);
}

}  // namespace

void BaseBox::Describe(Schema& schema) {
    schema.Field("boxSps", &BaseBox::boxSps);
    schema.Field("m_texture", &BaseBox::m_texture);
    schema.Field("m_rubber", &BaseBox::m_rubber);
    schema.Field("festivalObj", &BaseBox::festivalObj);
}

// Looks at the piece and its own ice and rubber only. A bubble does not hold it, and anything else
// that lies over the cell has to be asked separately.
bool BaseBox::IsMovable() const {
    return m_kind != PieceKind::Stone && m_kind != PieceKind::GiftBox && iceLv <= 0 && rubberLv <= 0;
}

// ---- Making ----

void BaseBox::Become(Cell cell, PieceKind kind, PieceType type) {
    m_row = cell.x;
    m_col = cell.y;
    m_kind = kind;
    m_type = type;
}

void BaseBox::InitRandom(Cell cell) {
    m_row = cell.x;
    m_col = cell.y;
    // Marks the type as borrowed, so that `OnDestroy` gives it back. `InitType` leaves this false,
    // since its type was not drawn from the bag.
    m_canRecover = true;
    const Ref<GameControl> control = GameControl::Live();
    m_type = control ? control->GetBoxType() : PieceType::Colour1;
    // A ball also gets its own kind here, while a bottle changes only its picture and keeps the
    // kind it had.
    if (m_type == PieceType::Ball)
        InitQiu(cell);
    else if (m_type == PieceType::Bottle)
        InitPingZi();
    else if (IsColour(m_type))
        m_texture->sprite = boxSps.at(static_cast<std::size_t>(ToInt(m_type) - 1));
    // The number is drawn only while the festival is on, because `&&` stops early; moving the draw
    // forward would change the sequence that `rulesRandom` gives to later callers.
    if (Globals().OpenFestivalActive && App().rulesRandom.Below(100) <= kRandomFestivalChance && control &&
        control->m_bearNum <= kMostFestivalCoins)
        SetFestivalImage(true);
}

void BaseBox::InitType(Cell cell, PieceType t, SpecialType spType) {
    m_row = cell.x;
    m_col = cell.y;
    m_type = t;
    if (t == PieceType::Bottle)
        InitPingZi();
    else if (t == PieceType::Ball)
        InitQiu(cell);
    else if (IsColour(t))
        m_texture->sprite = boxSps.at(static_cast<std::size_t>(ToInt(t) - 1));
    // A piece made as a special never rolls for a coin. Unlike `InitRandom`, the roll here does
    // not look at how many coins are on the board.
    if (spType != SpecialType::No_Clear && ToInt(t) <= ToInt(PieceType::Colour6))
        SetSpecial(spType);
    else if (Globals().OpenFestivalActive && App().rulesRandom.Below(100) <= kPlannedFestivalChance)
        SetFestivalImage(true);
}

void BaseBox::InitQiu(Cell cell) {
    Become(cell, PieceKind::Ball, PieceType::Ball);
    m_texture->SetSpriteAtOwnSize("m3game/box/box_qiu");
}

// Sets the picture alone; cell and type must already have been written by the caller.
void BaseBox::InitPingZi() {
    m_texture->SetSpriteAtOwnSize("m3game/box/box_pingzi");
}

// Soup, duck, jelly, grass bag, jam jar and gift box all carry the type Bottle, so code that must
// tell them apart has to read `m_kind`, not `m_type`.
void BaseBox::InitSoup(Cell cell) {
    Become(cell, PieceKind::Soup, PieceType::Bottle);
    m_texture->SetSprite("m3game/box/DIAMOND");
}

void BaseBox::InitDuck(Cell cell) {
    Become(cell, PieceKind::Duck, PieceType::Bottle);
    m_texture->SetSpriteAtOwnSize("m3game/box/wa");
}

void BaseBox::InitJelly(Cell cell, int lv) {
    Become(cell, PieceKind::Jelly, PieceType::Bottle);
    m_level = lv;
    m_texture->SetSpriteAtOwnSize(fmt::format("m3game/box/fens{}", lv));
}

void BaseBox::InitGrassBag(Cell cell, int lv) {
    Become(cell, PieceKind::GrassBag, PieceType::Bottle);
    m_level = lv;
    m_texture->SetSprite(fmt::format("m3game/box/JAM_BAG{}", lv));
}

void BaseBox::InitTimeBomb(Cell cell, PieceType colour) {
    Become(cell, PieceKind::TimeBomb, colour);
    // The countdown starts at 9 and must agree with the digit picture loaded below.
    m_level = 9;
    m_texture->SetSpriteAtOwnSize(fmt::format("m3game/box/bomb_{}", ToInt(colour)));
    Node& digit = m_texture->GetNode().AddChild("txt");
    digit.Add<Image>().SetSpriteAtOwnSize("m3game/num/9");
    digit.touchable = false;
    digit.SetLocalPosition({0, 0});
    digit.SetScale(1);
    // Kept so that `SetTimeBomb` can change the digit later without searching for the node.
    numTxt = &digit;
}

void BaseBox::InitStone(Cell cell, StoneType type, int lv) {
    // A stone stores its `StoneType` in `m_type`, so that number is no colour. Check the kind
    // before reading the type of a piece that may be a stone.
    Become(cell, PieceKind::Stone, static_cast<PieceType>(type));
    m_level = lv;
    SetStone();
}

void BaseBox::InitJamJar(Cell cell, int lv) {
    Become(cell, PieceKind::JamJar, PieceType::Bottle);
    m_level = lv;
    m_texture->SetSprite(fmt::format("m3game/box/guojiang{}", lv));
}

void BaseBox::InitGiftBox(Cell cell, int lv) {
    Become(cell, PieceKind::GiftBox, PieceType::Bottle);
    m_level = lv;
    m_texture->SetSpriteAtOwnSize(fmt::format("m3game/box/GIFT_BOX{}", lv));
}

// ---- After a hit ----

void BaseBox::SetJelly() {
    // At level 0 the last picture stays, as there is none to load for a piece that is used up.
    if (m_level > 0)
        m_texture->SetSpriteAtOwnSize(fmt::format("m3game/box/fens{}", m_level));
}

void BaseBox::SetBagLevel() {
    if (m_level > 0)
        m_texture->SetSprite(fmt::format("m3game/box/JAM_BAG{}", m_level));
}

void BaseBox::SetStone() {
    if (m_level <= 0)
        return;
    // Compares through the same cast that `InitStone` used to store the type; the two must change
    // together.
    if (m_type == static_cast<PieceType>(StoneType::Stone))
        m_texture->SetSpriteAtOwnSize(fmt::format("m3game/box/stone{}", m_level));
    else
        m_texture->SetSprite(fmt::format("m3game/box/caom{}", m_level));
}

void BaseBox::SetJamJarLevel() {
    if (m_level > 0)
        m_texture->SetSprite(fmt::format("m3game/box/guojiang{}", m_level));
}

void BaseBox::DoGiftBox() {
    if (m_level <= 0)
        return;
    m_texture->SetSpriteAtOwnSize(fmt::format("m3game/box/GIFT_BOX{}", m_level));
    Play(Sequence(ScaleTo(m_texture, 1.2F, 0.15), ScaleTo(m_texture, 1, 0.15)));
}

void BaseBox::SetTimeBomb() {
    if (m_level <= 0 || !numTxt)
        return;
    numTxt->Get<Image>()->SetSpriteAtOwnSize(fmt::format("m3game/num/{}", m_level));
    numTxt->SetParent(m_texture->GetNode());
    numTxt->SetScale(1.2F);
}

// ---- Specials and looks ----

void BaseBox::SetSpecial(SpecialType sp) {
    // A special carries no festival coin, so a coin that the piece had is dropped here.
    SetFestivalImage(false);
    m_specialType = sp;
    // The colour is wiped, so code that compares colours no longer sees the old one. Read `m_type`
    // before this call if it is still needed.
    m_type = PieceType::None;
    if (const std::string_view picture = SpecialPicture(sp); !picture.empty())
        m_texture->SetSpriteAtOwnSize(picture);
    // The clip player is optional; without it the special simply shows a still picture.
    if (const Ref<ClipPlayer> clips = m_texture->GetNode().Get<ClipPlayer>()) {
        if (const std::string_view clip = SpecialClip(sp); !clip.empty())
            clips->PlayClip(clip);
    }
}

void BaseBox::ColorShare() {
    if (const Ref<ClipPlayer> clips = m_texture->GetNode().Get<ClipPlayer>())
        clips->PlayClip("color_share");
    // Type 3, for example, loads `box3_1`. A special has the type None and keeps its picture,
    // though its clip still plays.
    if (ToInt(m_type) <= ToInt(PieceType::Colour6) && m_type != PieceType::None)
        m_texture->SetSprite(fmt::format("m3game/box/box{}_1", ToInt(m_type)));
}

void BaseBox::SetFestivalImage(bool flag) {
    if (festivalObj)
        festivalObj->SetActive(flag);
    // Set even when the template has no coin node, so the rules can rely on the flag rather than
    // on the picture.
    isFestival = flag;
}

// Ice, rubber and bubble share the single `m_rubber` image, so whichever was set last is the one
// seen.
void BaseBox::SetIce(int lv) {
    if (lv <= 0) {
        SetActive(m_rubber, false);
        return;
    }
    SetActive(m_rubber, true);
    iceLv = lv;
    m_rubber->SetSprite(fmt::format("m3game/box/obj_ice_{}", lv));
}

void BaseBox::SetRubber(int lv) {
    if (lv <= 0) {
        SetActive(m_rubber, false);
        return;
    }
    SetActive(m_rubber, true);
    rubberLv = lv;
    m_rubber->SetSprite(fmt::format("m3game/box/ICE{}", lv));
}

void BaseBox::SetBubble() {
    SetActive(m_rubber, true);
    m_rubber->SetSprite("m3game/box/bubble1");
    m_isBubble = true;
}

// ---- Falling ----

double BaseBox::Move() {
    if (arrayOfPoint.empty())
        return 0;
    // Stays true until the landing call below runs or `StopMove` ends the fall.
    m_moving = true;
    Node& node = GetNode();
    const NodeRef picture = m_texture;

    // Sums the length of everything appended up to the landing. Each new step must be added both
    // to `fall` and here, or the returned time no longer matches what is seen.
    double total = kRoundDelay * m_round;
    Tween fall = Wait(total);
    // The first run starts with 0.09 s already on the clock. Three cells down take 0.09 + 0.09 +
    // 0.0765 + 0.065 = about 0.32 s; later runs start from 0.
    double runTime = kFirstStep;
    int runCells = 0;
    double stepTime = kFirstStep;
    bool isShown = node.IsActive();

    // Joins the straight cells gathered so far into one move, so that the easing spans the whole
    // run instead of restarting at each cell. Three cells become a single move of -240. The fade
    // brings back a picture that was transparent.
    const auto flushRun = [&](double fadeTime) {
        if (runCells == 0)
            return;
        fall.Append(
            Together(MoveBy(node, {0, -kCell * static_cast<float>(runCells)}, runTime).Eased(Ease::InSine),
                     FadeTo(picture, 1, fadeTime)));
        total += runTime;
        runTime = 0;
        runCells = 0;
    };

    for (const Cell step : arrayOfPoint) {
        // A zero step means waiting one beat for the way to clear.
        if (step == Cell{0, 0}) {
            fall.Append(Wait(kFirstStep));
            total += kFirstStep;
            continue;
        }
        // A piece that was made inactive stays hidden through its waits and appears with its first
        // real step.
        if (!isShown) {
            fall.Append(Call([this] { GetNode().SetActive(true); }));
            isShown = true;
        }
        // Only gathers the step; nothing is appended until the run is flushed. A step of (0, -2)
        // counts two cells at the same step time and speeds up once.
        if (step.x == 0 && step.y < 0) {
            runTime += stepTime * -step.y;
            runCells += -step.y;
            stepTime *= kSpeedUp;
            continue;
        }
        // The gathered run has to be played before the sideways step, or the moves would come in
        // the wrong order.
        flushRun(0.1);
        if (step.y == -1 && std::abs(step.x) <= 1) {
            fall.Append(
                MoveBy(node, {kCell * static_cast<float>(step.x), -kCell}, kSlideTime).Eased(Ease::InSine));
            total += kSlideTime;
            // A slide breaks the speed gained, so the next straight cell takes 0.1 s again.
            stepTime = kAfterSlide;
        } else {
            // Sinks out of the entrance and drops into the exit from the cell above it, seen only on
            // the board's side of each.
            const Vec2 jump{kCell * static_cast<float>(step.x), kCell * static_cast<float>(step.y + 2)};
            // The position is read when the call runs, not while the tween is built, because the
            // piece has not moved yet at that point.
            fall.Append(Call([this] {
                const float bottom = GetNode().LocalPosition().y - kCell / 2;
                ClipTo(Rect{{-kFar, bottom}, {kFar, kFar}});
            }));
            fall.Append(Together(MoveBy(node, {0, -kCell}, stepTime).Eased(Ease::InSine),
                                 FadeTo(picture, 0, stepTime)));
            // With the cell sunk before and the cell dropped after, the jump adds up to the step.
            // For (3, -4) it is (240, -160), and -80 - 160 - 80 = -320, which is four cells down.
            // The clip line is then the upper edge of the exit cell.
            fall.Append(Call([this, jump] {
                GetNode().anchoredPosition += jump;
                ShowOnlyBelow(GetNode().LocalPosition().y - kCell / 2);
            }));
            fall.Append(Together(MoveBy(node, {0, -kCell}, stepTime).Eased(Ease::InSine),
                                 FadeTo(picture, 1, stepTime)));
            total += 2 * stepTime;
        }
    }
    // A path that ends in a straight run still has that run waiting.
    flushRun(0.08);

    // Landing also lifts the clip, whether it came from a jump or from `ShowOnlyBelow` before the
    // fall.
    fall.Append(Call([this] {
        m_round = 0;
        PlaySound("m_drop");
        m_moving = false;
        ClipTo(std::nullopt);
    }));
    // The picture bounces, not the piece, so that a swap that starts meanwhile still ends on its cell.
    fall.Append(
        Sequence(MoveBy(picture, {0, -4}, 0.1), MoveBy(picture, {0, 6}, 0.1), MoveBy(picture, {0, -2}, 0.1)));

    // Emptied so that the next `Move` does not play this path again.
    arrayOfPoint.clear();
    m_moveTween = Play(std::move(fall));
    // The bounce of 0.3 s after the landing is not counted, so the caller need not wait for it.
    return total;
}

void BaseBox::ShowOnlyBelow(float top) {
    ClipTo(Rect{{-kFar, -kFar}, {kFar, top}});
}

void BaseBox::ClipTo(std::optional<Rect> area) {
    // The clip component is added at the first need and then kept; a null area merely switches it
    // off.
    Ref<ParentClip> clip = GetNode().Get<ParentClip>();
    if (!clip && area)
        clip = &GetNode().Add<ParentClip>();
    if (clip)
        clip->area = area;
}

// Leaves the piece wherever the fall has brought it. The landing call no longer runs, so
// `m_moving` has to be cleared here.
void BaseBox::StopMove() {
    if (!m_moveTween.IsPending())
        return;
    m_moveTween.Cancel();
    m_moveTween = {};
    m_moving = false;
}

void BaseBox::OnDestroy() {
    // The calls inside the tween hold `this`, so they must not outlive the piece.
    m_moveTween.Cancel();
    m_moveTween = {};
    if (m_canRecover) {
        // The controller may be gone before the piece. What goes back is the type held now, which
        // is None once `SetSpecial` has run.
        if (const Ref<GameControl> control = GameControl::Live())
            control->RecoverBoxType(m_type);
    }
}

}  // namespace hearthside
