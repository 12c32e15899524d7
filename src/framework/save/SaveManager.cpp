#include "framework/save/SaveManager.h"

#include "engine/Application.h"
#include "framework/config/GameConfig.h"
#include "framework/save/SaveRepair.h"

namespace hearthside {
namespace {

constexpr double kWriteDelay = 0.1;

}  // namespace

SaveManager::SaveManager() : m_file(App().Config().dataFolder.string() + std::string(savePath)) {
    App().quitting.Connect(this, [this] { SaveDataFile(); });
    App().paused.Connect(this, [this](bool isPaused) {
        if (isPaused)
            SaveDataFile();
    });
}

SaveData& SaveManager::GetSaveData() {
    LoadGameData();
    return *m_saveData;
}

void SaveManager::LoadGameData() {
    if (m_saveData)
        return;
    if (Result<SaveData> loaded = m_file.Load(Now())) {
        m_saveData = std::move(*loaded);
    } else {
        LogError("{}", loaded.Reason());
        InitFirstGameData();
    }
}

void SaveManager::InitFirstGameData() {
    m_saveData = SaveData::FirstRun(Now());
}

void SaveManager::SaveGameData() {
    Log("goto SaveGameData!");
    if (std::exchange(m_saving, true))
        return;
    LoadGameData();
    After(kWriteDelay, [this] {
        m_saving = false;
        SaveDataFile();
    });
    writeScheduled.Emit();
}

void SaveManager::SaveDataFile() {
    if (!m_saveData)
        return;
    if (const Result<> written = m_file.Write(*m_saveData); !written)
        LogError("{}", written.Reason());
}

void SaveManager::ResetGameData() {
    InitFirstGameData();
    SaveGameData();
}

void SaveManager::ReplaceGameData(SaveData save) {
    ClampToChapters(save.gameProgress, GameConfig::Instance().GetLevelConfig());
    GetSaveData() = std::move(save);
    SaveGameData();
}

void SaveManager::ResetPassStatus() {
    SingleData& single = GetSingleData();
    single.passLv = 0;
    single.passExp = 0;
    single.buyGoldPass = false;
    single.passFreeClaimList.clear();
    single.passGoldClaimList.clear();
}

int SaveManager::GetRoomId(int roomId) {
    const std::vector<Level>& holidays = GetGameProgress().festivalDatas;
    if (holidays.empty())
        return -1;
    const std::vector<RoomData>& rooms = holidays.front().roomDatas;
    const auto found = std::ranges::find(rooms, roomId, &RoomData::roomId);
    return found == rooms.end() ? -1 : static_cast<int>(found - rooms.begin());
}

RoomData* SaveManager::FindFestivalRoom(int roomId) {
    const int index = GetRoomId(roomId);
    return index < 0 ? nullptr : &GetGameProgress().festivalDatas.front().roomDatas[index];
}

RoomData& SaveManager::EnsureFestivalRoom(int roomId) {
    if (RoomData* room = FindFestivalRoom(roomId))
        return *room;
    std::vector<Level>& holidays = GetGameProgress().festivalDatas;
    if (holidays.empty())
        holidays.push_back({.isUnlock = true});
    return holidays.front().roomDatas.emplace_back(RoomData{.roomId = roomId, .isUnlock = true});
}

int SaveManager::GetFestivalCoin() {
    const RoomData* room = FindFestivalRoom(GetGameProgress().festivalRoom);
    return room ? room->festivalGold : 0;
}

void SaveManager::AddFestivalCoin(int num, int roomId) {
    const bool isGrant = num > 0 && roomId != GameProgress::kNoFestival;
    if (RoomData* room = isGrant ? &EnsureFestivalRoom(roomId) : FindFestivalRoom(roomId))
        room->festivalGold += num;
}

Lives SaveManager::LivesNow() {
    return {GetSaveData(), Max_Life, Now()};
}

void SaveManager::RecountLives() {
    if (GetSingleData().buyGoldPass)
        Max_Life = Lives::kMaxWithGoldPass;
    LivesNow().Recount();
}

}  // namespace hearthside
