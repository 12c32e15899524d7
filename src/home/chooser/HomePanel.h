#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "framework/config/LevelConfig.h"
#include "home/chooser/HomeTab.h"
#include "home/chooser/HouseItem.h"
#include "home/chooser/LevelItem.h"

namespace hearthside {

/// The room chooser: the chapters down one side and the rooms of the chosen one in a carousel, or, on its
/// second tab, the holiday rooms. The home screen makes it once and then only shows it again; each
/// showing rebuilds the cards from the save, so what was unlocked meanwhile is open. The carousel's own
/// drag signals take the place of a separate relay.
class HomePanel : public Component {
public:
    static void Describe(Schema& schema);

    bool IsLevelLocked(int level) const;
    bool IsRoomLocked(int level, int room) const;
    bool IsHolidayRoomLocked(int room) const { return !GetRoomId(room); }
    /// Whether a holiday room has a record, and so has been entered.
    static bool GetRoomId(int room);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void InitAdapt();
    void InitLevel();
    void InitHouses(const LevelData& level, bool isLock);
    void InitHolidayHouses();
    void MakeCards(int count);
    /// Scrolls to room `room` at once, and scales the cards for it.
    void PlaceCarousel(int room);
    void SelectCard(int room);

    void OnExitClick();
    void OnEnterClick();
    void OnLevelChanged(int level);
    void UpdateLevel();
    void CentreRooms(bool isCentred);
    void ShowDesignPage();
    void ShowHolidayPage();
    void ScrollToHouse(int room);
    void OnHouseScrollValueChanged(float position);
    void OnHouseScrollDragEnd();
    void RefreshEnterButton();
    void JumpToScene();
    /// Hides the panel after `seconds`, fading it out over them unless it is to stay opaque.
    void HideAfter(double seconds, bool fades);

    Ref<Button> btn_Exit;
    Ref<ScrollView> levelScroll;
    Ref<ScrollView> houseScroll;
    Ref<LevelItem> obj_lvItem;
    Ref<HouseItem> obj_houseItem;
    Ref<Image> lockObj;
    Ref<Button> btn_Enter;
    Ref<HomeTab> homeTab;
    Ref<Image> m_bg;
    Sprite designyBgSp;
    Sprite holidayBgSp;

    LevelConfig config;
    std::vector<Ref<LevelItem>> lvItems;
    std::vector<Ref<HouseItem>> houseItems;
    LevelData holidayLevelData;
    int houseCount = 0;
    float scrollVecX = 0;
    int selectLevel = 0;
    int selectRoom = 0;
    bool jumping = false;
    bool isHolidayPage = false;
    /// Where the carousel and the enter button stand beside the chapter list.
    float m_roomsX = 0;
    float m_roomsWidth = 0;
};

}  // namespace hearthside
