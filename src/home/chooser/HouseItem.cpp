/*
 * Fills a room card from its configuration and the save, and reports a tap on it. InitHouse and
 * InitHolidayHouse share InitCard for the picture, name and lock, and differ in where they look up
 * the room's record for ShowSteps. A locked card stops after InitCard, so its step counter is left
 * as it was.
 */
#include "home/chooser/HouseItem.h"

#include "engine/scene/Schema.h"
#include "engine/widgets/Button.h"
#include "framework/core/EventMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"

namespace hearthside {
namespace {

const Registration<HouseItem> kRegistration("HouseItem");

}  // namespace

void HouseItem::Describe(Schema& schema) {
    schema.Field("image", &HouseItem::m_image);
    schema.Field("text_Step", &HouseItem::text_Step);
    schema.Field("text_Name", &HouseItem::text_Name);
    schema.Field("img_Lock", &HouseItem::img_Lock);
    schema.Field("img_Hui", &HouseItem::img_Hui);
    schema.Field("textGuangs", &HouseItem::textGuangs);
}

bool HouseItem::InitCard(int roomId, const HouseData& houseData, bool isLock) {
    m_roomId = roomId;
    m_image->SetSprite(houseData.houseSp);
    text_Name->SetText(TextOr(houseData.houseName, houseData.houseName));
    if (isLock)
        return false;
    // The lock marks are taken away here and not put back, so a card has to start with them
    // showing.
    img_Lock->SetActive(false);
    img_Hui->SetActive(false);
    return true;
}

void HouseItem::InitHouse(int roomId, const HouseData& houseData, bool isLock, int levelId) {
    if (!InitCard(roomId, houseData, isLock))
        return;
    const std::vector<Level>& chapters = Progress().levelDatas;
    // A chapter or room without a record yet leaves the counter untouched.
    if (levelId >= 0 && levelId < std::ssize(chapters) && roomId < std::ssize(chapters[levelId].roomDatas))
        ShowSteps(&chapters[levelId].roomDatas[roomId]);
}

void HouseItem::InitHolidayHouse(int roomId, const HouseData& houseData, bool isLock) {
    if (InitCard(roomId, houseData, isLock))
        ShowSteps(SaveManager::Instance().FindFestivalRoom(roomId));
}

void HouseItem::ShowSteps(const RoomData* room) {
    if (!room)
        return;
    const auto bought =
        std::ranges::count_if(room->steps, [](const auto& step) { return step.second.isUnlock; });
    const auto count = std::ssize(room->steps);
    Node& counter = text_Step->GetNode().Parent();
    // With 3 of 8 steps bought the counter reads "3/8". With 8 of 8, or with no steps, it is
    // hidden.
    counter.SetActive(bought < count);
    if (bought < count)
        text_Step->SetText(fmt::format("{}/{}", bought, count));
}

void HouseItem::OnHouseSelect(bool flag) {
    if (textGuangs.size() >= 2)
        text_Name->GetNode().Parent().Get<Image>()->sprite = textGuangs[flag ? 1 : 0];
}

void HouseItem::OnStart() {
    // The number is read at the tap, so a later Init call is followed.
    GetNode().Get<Button>()->clicked.Connect(this, [this] { Raise(EventType::SCROLL_TO_HOUSE, m_roomId); });
}

}  // namespace hearthside
