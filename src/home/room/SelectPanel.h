#pragma once

#include "engine/widgets/LayoutGroup.h"
#include "home/room/SelectToggle.h"
#include "home/room/StepObj.h"

namespace hearthside {

/// The bar of an item's styles. A thumbnail previews its style on the item and OK stores it. Its own node
/// is a full-screen background, on which a tap drops the preview, unless the item has just been bought.
class SelectPanel : public Component, public PressHandler {
public:
    static void Describe(Schema& schema);

    /// A purchase passes `onSelectClosed`, to go on once the style is confirmed.
    void Init(StepObj& item, Callback onSelectClosed);
    /// Places the bar above a world position, or below it when there is no room.
    void InitPosition(Vec2 targetPos);

    void OnPointerClick(const PointerEvent&) override;

private:
    /// What stands between the player and a style; the values index `m_tickSprites`.
    enum class Lock { None, Video, Holiday };

    bool IsFromBuyPanel() const { return static_cast<bool>(m_onSelectClosed); }
    Lock LockOf(int style) const;
    void MakeThumbnails();
    void Preview(int style);
    void OnSelectToggleClick(int style);
    void OnOKClick();
    void OfferVideo();
    void OfferHolidayStyle();
    void VideoSuccess();
    void Confirm();
    void Wipe();
    void Hop();
    void Close();

    Ref<SelectToggle> m_tog_Selection;
    Ref<Image> m_btn_OK;
    Ref<LayoutGroup> m_selectBar;
    Ref<Image> m_arrowObj;
    Sprite m_arrowUpSp;
    std::vector<Sprite> m_tickSprites;

    Ref<StepObj> m_current;
    /// The item's record as it will be stored.
    StepData m_record;
    /// What the item showed when the bar opened; null if it has just been bought.
    Sprite m_oldPicture;
    Ref<Image> m_currLight;
    std::vector<Ref<SelectToggle>> m_selects;
    Callback m_onSelectClosed;
};

}  // namespace hearthside
