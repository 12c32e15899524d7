/*
 * Shows an item, and its twin if it has one, in the style of its record, and turns a tap on either
 * picture into a restyle. StepMgr must set `openBuyButton` before ShowRecord. A tap has to pass
 * the lock that all items share, then the item's own switch and the room's IsBusy, before the
 * style bar opens.
 */
#include "home/room/StepObj.h"

#include "engine/Application.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Button.h"
#include "framework/sound/AudioManager.h"
#include "home/room/OpenBuyButton.h"
#include "home/room/StepMgr.h"

namespace hearthside {
namespace {

const Registration<StepObj> kRegistration("StepObj");

constexpr double kTapLockSeconds = 0.4;

/// The application owns the lock's timer, so the lock opens even if the tapped item is gone by then.
struct TapLock : BaseSingleton<TapLock> {
    bool isTouch = true;

    // OnButtonClick calls this just when the lock is open, so two timers never overlap and none
    // opens it early.
    void Close() {
        isTouch = false;
        After(kTapLockSeconds, [this] { isTouch = true; });
    }
};

}  // namespace

void StepObj::Describe(Schema& schema) {
    schema.Field("selfStep", &StepObj::selfStep);
    schema.Field("image", &StepObj::image);
    schema.Field("spot", &StepObj::m_spot);
    schema.OptionalField("otherImg", &StepObj::m_otherImg);
    schema.Field("otherSps", &StepObj::m_otherSps);
    schema.Handler("OnButtonClick", &StepObj::OnButtonClick);
}

bool StepObj::IsTouchFree() {
    return TapLock::Instance().isTouch;
}

void StepObj::OnBound() {
    Node& node = GetNode();
    // Pivot and position move by the same distance, so the unscaled picture stays in place. With a
    // width of 200, a position of 100 and a spot of 150, the pivot grows by 50 / 200 = 0.25. This
    // comes first because it needs the old position.
    node.pivot += (m_spot - node.anchoredPosition) / node.Size();
    node.anchoredPosition = m_spot;
}

void StepObj::OnCreate() {
    if (m_otherImg)
        m_otherImg->GetNode().Get<Button>()->clicked.Connect(this, [this] { OnButtonClick(); });
}

void StepObj::ShowRecord(const StepData& record) {
    if (record.isUnlock)
        ShowStyle(record.selectIndex);
    GetNode().SetActive(record.isUnlock);
    openBuyButton->ShowRecord(record);
}

void StepObj::ShowStyle(int style) {
    m_style = style;
    // The twin's pictures go by the same style index, and `at` throws on a style that either list
    // lacks.
    image->sprite = selfStep->rewards.at(style);
    if (m_otherImg)
        m_otherImg->sprite = m_otherSps.at(style);
}

void StepObj::ShowTwin(bool isShown) {
    if (m_otherImg)
        SetActive(m_otherImg, isShown);
}

void StepObj::Arrange() {
    // StepMgr fades just the item's own image, and this copy makes the twin fade with it.
    if (m_otherImg)
        m_otherImg->colour = image->colour;
}

void StepObj::OnButtonClick() {
    if (!IsTouchFree())
        return;
    // The lock closes before the other checks, so even a tap that opens nothing holds off the next
    // for 0.4 seconds.
    TapLock::Instance().Close();
    const Ref<StepMgr> room = GetNode().Parent().Get<StepMgr>();
    if (!touchEnable || room->IsBusy())
        return;
    PlaySound("ui_fixture_click");
    room->Restyle(*this);
}

}  // namespace hearthside
