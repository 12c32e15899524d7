/*
 * Lets the player try an item's styles and keep one. Init takes a copy of the step's record and
 * previews its style; taps on thumbnails change just the picture. OK goes by the lock of the style
 * shown: it confirms, offers a video or offers the holiday style. Confirm writes the copy back to
 * the save and plays a wipe or a hop, while a tap on the background returns to the recorded style.
 * InitPosition has to follow Init, which sizes the bar.
 */
#include "home/room/SelectPanel.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "home/room/RoomRecords.h"
#include "popups/video/VideoFixture.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

const Registration<SelectPanel> kRegistration("SelectPanel");

/// The wall, the floor, the ceiling, the carpet and the window get their new style by a wipe.
constexpr std::array<std::string_view, 5> kWipedItems{"qiang", "diban", "tianhuaban", "ditan", "chuanghu"};
// Shared by the new picture and the old one, so both halves of the wipe end together.
constexpr double kWipeSeconds = 0.6;
/// Other items hop, if they are smaller than this.
constexpr Vec2 kHopLimit{800, 600};

/// From the item, and from the edges of the screen.
constexpr float kMargin = 100;
// Measured from the bar's centre, towards the item.
constexpr float kArrowDistance = 120;
// Offsets of the OK button from the bar's centre; a bar of four styles is wider and needs the
// larger one.
constexpr Vec2 kOkBesideThree{290, -20};
constexpr Vec2 kOkBesideFour{375, -20};

/// The holiday rooms whose fourth style was for sale, and is.
constexpr int kPastOfferRoom = 1;
// In rooms other than these two the fourth style is free.
constexpr int kOfferRoom = 2;

bool IsHolidayStyleLocked() {
    // It is the presence of the key that unlocks the style, whatever its value.
    const int room = Progress().festivalRoom;
    return (room == kPastOfferRoom && !Prefs().Has("buy_festival_room")) ||
           (room == kOfferRoom && !Prefs().Has("buy_festival_room2"));
}

}  // namespace

void SelectPanel::Describe(Schema& schema) {
    schema.Field("tog_Selection", &SelectPanel::m_tog_Selection);
    schema.Field("btn_OK", &SelectPanel::m_btn_OK);
    schema.Field("selectBar", &SelectPanel::m_selectBar);
    schema.Field("arrowObj", &SelectPanel::m_arrowObj);
    schema.Field("arrowUpSp", &SelectPanel::m_arrowUpSp);
    schema.Field("tickSprites", &SelectPanel::m_tickSprites);
    schema.Handler("OnOKClick", &SelectPanel::OnOKClick);
}

void SelectPanel::Init(StepObj& item, Callback onSelectClosed) {
    m_current = item;
    m_onSelectClosed = std::move(onSelectClosed);
    // Taken before Preview changes the picture, because Wipe needs the old one to wipe away.
    m_oldPicture = item.image->sprite;
    if (const StepData* record = ShownStepRecord(item.selfStep->stepName))
        m_record = *record;
    // Made before Preview, which gives it its sprite. It hangs under the item and not under this
    // panel.
    m_currLight = Instantiate<Image>("LightImage", &item);

    MakeThumbnails();
    Preview(m_record.selectIndex);
    Utils::popScale(m_btn_OK, 0.2);
    Utils::popScale(m_arrowObj, 0.2);
    Listen(EventType::ON_SELECT_TOGGLE_CLICK, this, &SelectPanel::OnSelectToggleClick);
    Raise(EventType::HIDE_MAIN_BTN);
}

void SelectPanel::MakeThumbnails() {
    const Step& step = *m_current->selfStep;
    Node& bar = m_selectBar->GetNode();
    const Vec2 cell = m_selectBar->cellSize;
    // Each style counts one cell and one gap: 3 styles with cells of 150 and a spacing of 20 make
    // 510.
    bar.SetSize({(cell.x + m_selectBar->spacing.x) * step.StyleCount(), cell.y});

    // The template's own toggle serves as the first style, and the others are cloned from it
    // before any is filled in.
    m_selects = {m_tog_Selection};
    while (std::ssize(m_selects) < step.StyleCount())
        m_selects.push_back(m_tog_Selection->GetNode().CloneUnder(bar)->Get<SelectToggle>());
    for (int style = 0; style < step.StyleCount(); ++style) {
        // A style without a small picture is still offered, with a null thumbnail.
        const Sprite thumbnail = style < std::ssize(step.smalls) ? step.smalls[style] : nullptr;
        m_selects[style]->Init(style, thumbnail, LockOf(style) == Lock::Video);
        Utils::popScale(m_selects[style]);
    }
}

void SelectPanel::InitPosition(Vec2 targetPos) {
    Node& bar = m_selectBar->GetNode();
    bar.SetWorldPosition(targetPos);
    const Vec2 target = bar.anchoredPosition;
    // In a 1080 by 1920 panel a 510 by 150 bar gets a limit of (185, 785).
    const Vec2 limit = (GetNode().Size() - bar.Size()) / 2.0F - kMargin;
    const float rise = bar.Size().y / 2 + kMargin;
    // With those sizes rise is 175: an item at y 500 has the bar above it at 675, while one at 650
    // would need 825 and gets it below at 475.
    const bool isAbove = target.y + rise <= limit.y;
    // The clamp requires limit.x to be at least 0, so the bar and both margins must fit the
    // panel's width.
    const Vec2 at{std::clamp(target.x, -limit.x, limit.x), target.y + (isAbove ? rise : -rise)};

    bar.anchoredPosition = at;
    m_btn_OK->GetNode().anchoredPosition =
        at + (std::ssize(m_selects) > kHolidayStyle ? kOkBesideFour : kOkBesideThree);
    // The arrow keeps the item's own x, so it still points there when the bar was pushed in from
    // the edge.
    m_arrowObj->GetNode().anchoredPosition = {target.x, at.y + (isAbove ? -kArrowDistance : kArrowDistance)};
    if (!isAbove)
        m_arrowObj->sprite = m_arrowUpSp;
}

SelectPanel::Lock SelectPanel::LockOf(int style) const {
    // videoIndex counts from 1, so a value of 3 locks style 2, and 0 matches none. This lock comes
    // before the holiday one.
    if (style + 1 == m_current->selfStep->videoIndex && !m_record.watchVideo)
        return Lock::Video;
    return style == kHolidayStyle && IsHolidayStyleLocked() ? Lock::Holiday : Lock::None;
}

void SelectPanel::Preview(int style) {
    m_current->ShowStyle(style);
    m_currLight->sprite = m_current->image->sprite;
    for (int other = 0; other < std::ssize(m_selects); ++other)
        m_selects[other]->SetSelected(other == style);
    // The lock is the index, so the sprites must be in the order of the Lock values.
    m_btn_OK->sprite = m_tickSprites.at(static_cast<std::size_t>(LockOf(style)));
}

void SelectPanel::OnSelectToggleClick(int style) {
    PlaySound("furniture_chose");
    Preview(style);
    if (style == kHolidayStyle)
        Log("dddd {}", Prefs().GetInt("buy_festival_room"));
}

void SelectPanel::OnOKClick() {
    // Worked out from the style now shown, not from the one in the record.
    switch (LockOf(m_current->ShownStyle())) {
    case Lock::None: return Confirm();
    case Lock::Video: return OfferVideo();
    case Lock::Holiday: return OfferHolidayStyle();
    }
}

void SelectPanel::OfferVideo() {
    PlayButtonSound();
    Instantiate<VideoFixture>("Prefabs/VideoFixture", Canvas())->SetAction(WhileAlive([this] {
        VideoSuccess();
    }));
}

void SelectPanel::OfferHolidayStyle() {
    PlayButtonSound();
    if (Progress().festivalRoom == kOfferRoom)
        Instantiate("FestivalRoom/prefab2/libao1", Canvas());
    else
        Utils::showTxt(Translate("activity_over"));
}

void SelectPanel::VideoSuccess() {
    VendorAnalyticsSdk::Event("design_ad_get");
    // Set on the panel's copy; it reaches the save when Confirm writes that back.
    m_record.watchVideo = true;
    // Goes through the lock check again, which now finds no video lock and confirms unless the
    // holiday lock applies.
    OnOKClick();
}

void SelectPanel::Confirm() {
    PlaySound("ui_fixture_change");
    m_current->image->colour = kWhite;
    Node& item = m_current->GetNode();
    Instantiate("lizi/particles", item.Parent())->SetLocalPosition(item.LocalPosition() - Vec2{0, 50});

    m_record.selectIndex = m_current->ShownStyle();
    // Looked up anew, as the record may have moved since Init.
    if (StepData* record = ShownStepRecord(m_record.stepName))
        *record = m_record;
    m_current->ShowRecord(m_record);
    if (IsFromBuyPanel())
        m_onSelectClosed();

    // Hidden here because after a wipe Close comes a second later.
    SetActive(m_currLight, false);
    // Wiped items return early, since Wipe closes the panel itself.
    if (std::ranges::count(kWipedItems, item.name) > 0)
        return Wipe();
    // Both sides must be under the limit: an item of 700 by 500 hops, one of 800 by 300 stays
    // still.
    if (item.Size().x < kHopLimit.x && item.Size().y < kHopLimit.y)
        Hop();
    Close();
}

void SelectPanel::Wipe() {
    Node& item = m_current->GetNode();
    // The new picture grows from nothing while a copy of the old one shrinks to nothing over the
    // same time. With no old picture, just the first half plays.
    m_current->image->fill = 0;
    item.Play(FillTo(item, 1, kWipeSeconds).Eased(Ease::Linear));
    if (m_oldPicture) {
        Node& copy = item.Parent().AddChild(item.name + "(Clone)");
        // Copies just the placement, so the item's children and picture don't come along.
        static_cast<Placement&>(copy) = item;
        copy.touchable = false;
        // Takes the item's place among its siblings, so the copy doesn't cover the things in front
        // of it.
        copy.SetSiblingIndex(item.SiblingIndex());
        Image& old = copy.Add<Image>();
        old.sprite = m_oldPicture;
        old.fillFrom = Image::Side::Right;
        copy.Play(FillTo(copy, 0, kWipeSeconds).Eased(Ease::Linear).Then([&copy] { copy.Destroy(); }));
    }
    GetNode().SetActive(false);
    // Longer than the 0.6 seconds of the wipe, so closing and its event wait for the end.
    After(1, [this] { Close(); });
}

void SelectPanel::Hop() {
    Node& item = m_current->GetNode();
    const Vec2 spot = m_current->Spot();
    // Played on the item, because Confirm closes this panel right after. Both jumps land on the
    // same spot, so the item doesn't drift.
    item.Play(Sequence(JumpTo(item, spot, 13, 0.3), JumpTo(item, spot, 5, 0.2)));
}

void SelectPanel::OnPointerClick(const PointerEvent&) {
    // After a purchase the background doesn't cancel: a style has to be confirmed with OK.
    if (!StepObj::IsTouchFree() || IsFromBuyPanel())
        return;
    PlaySound("button3");
    m_current->image->colour = kWhite;
    // The copy's index changes only in Confirm, so this undoes the previews.
    m_current->ShowStyle(m_record.selectIndex);
    Close();
}

void SelectPanel::Close() {
    GetNode().Destroy();
    // The light is the item's child and would outlive the panel.
    if (m_currLight)
        m_currLight->GetNode().Destroy();
    // After a purchase the controls stay away until the progress bar has had its turn.
    if (!IsFromBuyPanel())
        Raise(EventType::SHOW_MAIN_BTN);
}

}  // namespace hearthside
