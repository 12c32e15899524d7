/*
 * Turns a blocker's type and level into the path of a picture and shows it. An Init method stores
 * the state and draws it for the first time; afterwards the rules change `m_level` themselves and
 * call the matching Do method, or `SetLevel` for a plain obstacle, which builds the path again
 * from the stored fields. The redraw methods don't look at `m_kind`, so the caller must pick the
 * right one. A path pattern stands both in the Init method and in its redraw, and the two must
 * stay alike.
 */
#include "match3/views/Obstacle.h"

#include <fmt/format.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<Obstacle> kRegistration("Obstacle");

constexpr float kCellSize = 80;

}  // namespace

void Obstacle::Describe(Schema& schema) {
    schema.Field("m_texture", &Obstacle::m_texture);
}

void Obstacle::Show(const std::string& path) {
    m_texture->SetSpriteAtOwnSize(path);
}

// The second tween starts when the first has ended, so `Pulse(1.3F, 0.2)` takes 0.3 seconds in
// all. The picture ends at scale 1, whatever scale it had before.
void Obstacle::Pulse(float size, double seconds, double back) {
    Play(Sequence(ScaleTo(m_texture, size, seconds), ScaleTo(m_texture, 1, back)));
}

// Leaves `m_kind` as it is, which is `Plain` on a new obstacle. A type other than the two below is
// stored but changes no picture.
void Obstacle::Init(int type, int level) {
    m_type = type;
    m_level = level;
    if (type == static_cast<int>(PlainObstacleType::Lamp))
        Show(fmt::format("m3game/box/deng{}", level));
    else if (type == static_cast<int>(PlainObstacleType::Wood))
        m_texture->SetSprite(fmt::format("m3game/box/carton{}", level));
}

void Obstacle::InitBreadMachine() {
    m_kind = ObstacleKind::BreadMachine;
    Show("m3game/box/BreadMachine");
}

void Obstacle::InitToyBox(int lv) {
    m_level = lv;
    m_kind = ObstacleKind::ToyBox;
    Show(fmt::format("m3game/box/Toybox{}", lv));
}

void Obstacle::InitGiftBox(int lv) {
    m_level = lv;
    m_kind = ObstacleKind::GiftBox;
    Show(fmt::format("m3game/box/GIFT_BOX{}", lv));
}

void Obstacle::InitIceMachine() {
    m_kind = ObstacleKind::IceMachine;
    Show("m3game/box/ice_machine");
}

// The kind comes from the caller and has no part in the path, so kinds that share this method look
// alike at the same level.
void Obstacle::InitJewelry(int lv, ObstacleKind kind) {
    m_level = lv;
    m_kind = kind;
    m_can = false;
    Show(fmt::format("m3game/box/JEWELRY{}", lv));
}

void Obstacle::InitColorCarton(int type, int lv) {
    m_type = type;
    m_level = lv;
    m_kind = ObstacleKind::ColourCarton;
    Show(fmt::format("m3game/box/wood/carton_{}_{}", type, lv));
}

void Obstacle::InitFlowerpot(int lv) {
    // 1 is also the number of plain wood, so `SetLevel` would draw a carton here; a flowerpot's
    // hits have to go to `DoFlowerpot`.
    m_type = 1;
    m_level = lv;
    m_kind = ObstacleKind::Flowerpot;
    Show(fmt::format("m3game/box/SHELL{}", lv));
}

void Obstacle::InitButtonChain(int lv, int type) {
    m_type = type;
    m_level = lv;
    m_kind = ObstacleKind::ButtonChain;
    Show(fmt::format("m3game/box/niu{}", lv));
}

// Lower `m_level` first: the path is built from its present value, so wood at 2 shows `carton2`.
// Only wood pulses; a lamp just changes its picture.
void Obstacle::SetLevel() {
    if (m_type == static_cast<int>(PlainObstacleType::Lamp)) {
        Show(fmt::format("m3game/box/deng{}", m_level));
    } else if (m_type == static_cast<int>(PlainObstacleType::Wood)) {
        m_texture->SetSprite(fmt::format("m3game/box/carton{}", m_level));
        Pulse(1.3F, 0.2);
    }
}

// At level 0 the last picture stays up and nothing pulses; taking the box off the board is left to
// the caller.
void Obstacle::DoToyBox() {
    if (m_level <= 0)
        return;
    Show(fmt::format("m3game/box/Toybox{}", m_level));
    Pulse(1.2F, 0.2);
}

void Obstacle::DoGiftBox() {
    if (m_level <= 0)
        return;
    Show(fmt::format("m3game/box/GIFT_BOX{}", m_level));
    Pulse(1.2F, 0.15, 0.15);
}

void Obstacle::DoJewelry() {
    if (m_level <= 0)
        return;
    Show(fmt::format("m3game/box/JEWELRY{}", m_level));
    Pulse(1.1F, 0.1);
}

void Obstacle::DoColorCarton() {
    Show(fmt::format("m3game/box/wood/carton_{}_{}", m_type, m_level));
    Pulse(1.3F, 0.2);
}

void Obstacle::DoFlowerpot() {
    Show(fmt::format("m3game/box/SHELL{}", m_level));
    Pulse(1.3F, 0.2);
}

void Obstacle::DoButtonChain() {
    Show(fmt::format("m3game/box/niu{}", m_level));
    Pulse(1.3F, 0.2);
}

void Obstacle::PlayShake() {
    if (const Ref<ClipPlayer> clips = m_texture->GetNode().Get<ClipPlayer>())
        clips->PlayClip("obj_shake");
}

// Each call adds another child without looking for an earlier one, so call it once per link.
void Obstacle::AddLink(int index) {
    Node& link = GetNode().AddChild("xian");
    link.Add<Image>().SetSpriteAtOwnSize("m3game/box/xian");
    // The link reaches across the cell's edge and must not catch touches there.
    link.touchable = false;
    // The first child is drawn before its siblings, which keeps the link under them.
    link.SetSiblingIndex(0);
    if (index == 0) {
        link.SetLocalPosition({kCellSize / 2, 0});
    } else {
        // The same picture serves both directions: moved 40 up, half a cell, and turned upright.
        link.SetLocalPosition({0, kCellSize / 2});
        link.rotation = 90;
    }
}

void Obstacle::SetArrow(int index) {
    // `at` throws for an index outside 0 to 3; a negative one becomes a huge unsigned number and
    // throws too.
    arrow.at(static_cast<std::size_t>(index)) = true;
}

}  // namespace hearthside
