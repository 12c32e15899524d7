/*
 * Dresses one thumbnail of the style bar and reports a tap on it by an event that carries its
 * index. Init has to come before SetSelected, because the card is picked by the index and the
 * video flag that Init keeps.
 */
#include "home/room/SelectToggle.h"

#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"

namespace hearthside {
namespace {

const Registration<SelectToggle> kRegistration("SelectToggle");

constexpr int kBadgedHolidayRoom = 1;
constexpr float kHolidayBadgeDrop = 22;

}  // namespace

void SelectToggle::Describe(Schema& schema) {
    schema.Field("graphic", &SelectToggle::m_graphic);
    schema.Field("furniture", &SelectToggle::m_furniture);
    schema.Field("obj_watch", &SelectToggle::m_obj_watch);
    schema.Field("selectBgSps", &SelectToggle::m_selectBgSps);
    schema.Field("selectVideoBgSps", &SelectToggle::m_selectVideoBgSps);
    schema.Field("selectBuyBgSps", &SelectToggle::m_selectBuyBgSps);
    schema.Field("selectBuyBgSps2", &SelectToggle::m_selectBuyBgSps2);
    schema.Field("festivalSp", &SelectToggle::m_festivalSp);
    schema.Handler("OnClick", &SelectToggle::OnClick);
}

void SelectToggle::Init(int index, const Sprite& thumbnail, bool isVideo) {
    m_index = index;
    m_isVideo = isVideo;
    m_furniture->sprite = thumbnail;
    SetActive(m_furniture, thumbnail != nullptr);
    SetActive(m_obj_watch, isVideo);
    // The holiday badge borrows the video mark's image, so it is switched on here even if
    // `isVideo` has just switched it off. The shift is relative, so a second Init would move the
    // badge again.
    if (index == kHolidayStyle && Progress().festivalRoom == kBadgedHolidayRoom) {
        SetActive(m_obj_watch, true);
        m_obj_watch->GetNode().anchoredPosition.y -= kHolidayBadgeDrop;
        m_obj_watch->SetSpriteAtOwnSize(m_festivalSp);
    }
}

// The holiday style goes before the video flag: index 3 takes a holiday card even when `isVideo`
// is true.
const std::vector<Sprite>& SelectToggle::Cards() const {
    if (m_index == kHolidayStyle)
        return Progress().festivalRoom == kBadgedHolidayRoom ? m_selectBuyBgSps : m_selectBuyBgSps2;
    return m_isVideo ? m_selectVideoBgSps : m_selectBgSps;
}

void SelectToggle::SetSelected(bool isSelected) {
    m_graphic->sprite = Cards().at(isSelected ? 1 : 0);
}

void SelectToggle::OnClick() {
    Raise(EventType::ON_SELECT_TOGGLE_CLICK, m_index);
}

}  // namespace hearthside
