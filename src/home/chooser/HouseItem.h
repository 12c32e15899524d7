#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/config/LevelConfig.h"
#include "framework/save/GameProgress.h"

namespace hearthside {

/// One room's card in the room chooser's carousel: its picture and name, a lock while it can't be entered,
/// and how many of its steps are bought while some are left. A tap asks the chooser to scroll to it.
class HouseItem : public Component {
public:
    static void Describe(Schema& schema);

    /// `roomId` is the room's place in chapter `levelId`.
    void InitHouse(int roomId, const HouseData& houseData, bool isLock, int levelId);
    /// `roomId` is the holiday room's number.
    void InitHolidayHouse(int roomId, const HouseData& houseData, bool isLock);
    void OnHouseSelect(bool flag);

    int RoomId() const { return m_roomId; }

protected:
    void OnStart() override;

private:
    /// Shows the picture and name; false when the card is locked and that is all there is to show.
    bool InitCard(int roomId, const HouseData& houseData, bool isLock);
    void ShowSteps(const RoomData* room);

    Ref<Image> m_image;
    Ref<Text> text_Step;
    Ref<Text> text_Name;
    Ref<Node> img_Lock;
    Ref<Node> img_Hui;
    std::vector<Sprite> textGuangs;
    int m_roomId = 0;
};

}  // namespace hearthside
