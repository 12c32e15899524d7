/*
 * Holds the one copy of the records in memory and decides when it goes to disk. The accessors load
 * it on first use, and `SaveGameData` schedules a write that ends in `SaveDataFile`, which
 * quitting, pausing and the retries call directly. Its outcome goes to `OnWriteFailed` or
 * `OnWriteSucceeded`, which share `m_owedSince`: set from the first failure to the next success,
 * it marks that a write is owed. The holiday room methods and the lives methods work on the same
 * records.
 */
#include "framework/save/SaveManager.h"

#include "engine/Application.h"
#include "engine/resources/Resources.h"
#include "framework/config/GameConfig.h"
#include "framework/save/SaveRepair.h"

namespace hearthside {
namespace {

constexpr double kWriteDelay = 0.1;
/// While a write is owed.
constexpr double kRetryPeriod = 5;
constexpr std::string_view kNotice = "Prefabs/SaveNotice";

/// The few numbers that tell a player how far they had come.
std::string Summary(const SaveData& save) {
    const WalletData& wallet = save.walletData;
    return fmt::format("level {}, {} gold, {} diamonds, {} lives, story section {}", wallet.gameLevel,
                       wallet.gold, wallet.diamond, wallet.energy, save.singleData.storySection);
}

}  // namespace

// The strings are joined before they become a path, because `savePath` begins with a slash, and
// the path operator would take it for an absolute path and drop the folder.
SaveManager::SaveManager() : m_file(App().Config().dataFolder.string() + std::string(savePath)) {
    m_retries.UseRealTime();
    App().quitting.Connect(this, [this] { WriteOnQuitting(); });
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
        m_onDisk = m_saveData;
    } else {
        LogError("{}", loaded.Reason());
        // Only an unreadable file sets `m_readFailure`, which then blocks `SaveDataFile` for good.
        // After a damaged one the fresh records may be written.
        if (m_file.CouldNotRead())
            m_readFailure = loaded.Reason();
        // These only keep the accessors working; a file that could not be read is never written over.
        InitFirstGameData();
    }
}

std::optional<std::string> SaveManager::ReadFailure() const {
    return m_readFailure;
}

void SaveManager::InitFirstGameData() {
    m_saveData = SaveData::FirstRun(Now());
}

void SaveManager::SaveGameData() {
    Log("goto SaveGameData!");
    // A request made while a write is pending joins it. The write takes the records as they are
    // when it runs, so changes made during the delay are included.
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
    // Pausing or quitting before the first load has nothing to write. After a read failure the
    // preferences are not flushed here either.
    if (!m_saveData || m_readFailure)
        return;
    // The save goes first: the preferences matter less, and may take what room is left.
    const Result<> written = m_file.Write(*m_saveData);
    const Result<> flushed = Prefs().FlushNow();
    if (!written)
        OnWriteFailed(written.Reason());
    else if (!flushed)
        OnWriteFailed(flushed.Reason());
    else
        OnWriteSucceeded();
    // Depends on the save alone, so that a failure of the preferences does not make the records
    // look lost on quitting.
    if (written)
        m_onDisk = m_saveData;
}

void SaveManager::OnWriteFailed(const std::string& reason) {
    // One line for each new reason, rather than one every few seconds.
    if (std::exchange(m_lastFailure, reason) != reason)
        LogError("{}; the game keeps the records and tries again", reason);
    // Later failures in a row keep the time of the first, and add no second timer or notice.
    if (m_owedSince)
        return;
    m_owedSince = Now();
    if (m_isQuitting)
        return;
    m_retries.Every(kRetryPeriod, kRetryPeriod, [this] { SaveDataFile(); });
    m_notice = Instantiate(kNotice, App().GetStage().Overlay());
}

void SaveManager::OnWriteSucceeded() {
    if (!std::exchange(m_owedSince, std::nullopt))
        return;
    Log("The records are written again");
    // Forgetting the reason lets the same failure be logged again if it comes back later.
    m_lastFailure.clear();
    m_retries.CancelCalls();
    if (m_notice)
        m_notice->Destroy();
}

void SaveManager::WriteOnQuitting() {
    // Set before the write, so that a first failure now starts no retries and shows no notice.
    m_isQuitting = true;
    SaveDataFile();
    if (!m_owedSince)
        return;
    // These are equal when only the preferences failed, or when the records have not changed since
    // they were last written.
    if (m_onDisk != m_saveData) {
        LogError("Quitting without the records written since {}: the file keeps {} and loses {}",
                 m_owedSince->Text(), m_onDisk ? Summary(*m_onDisk) : "nothing", Summary(*m_saveData));
    }
    if (const std::vector<std::string> keys = Prefs().UnwrittenKeys(); !keys.empty())
        LogError("Quitting without the preferences {} written", fmt::join(keys, ", "));
}

void SaveManager::ResetGameData() {
    // The optional is already filled in most uses, and is then assigned in place: references to
    // the records stay good, but not those to elements of its vectors.
    InitFirstGameData();
    SaveGameData();
}

void SaveManager::ReplaceGameData(SaveData save) {
    // Done before the records are taken over, so the screens never see a position beyond the
    // configured chapters.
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

// Takes an id and returns a position: with records for rooms 2 and 0, in that order, id 0 gives 1.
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
    // Adding a record may move the others, so references to holiday rooms obtained earlier must
    // not be used after this.
    return holidays.front().roomDatas.emplace_back(RoomData{.roomId = roomId, .isUnlock = true});
}

int SaveManager::GetFestivalCoin() {
    const RoomData* room = FindFestivalRoom(GetGameProgress().festivalRoom);
    return room ? room->festivalGold : 0;
}

void SaveManager::AddFestivalCoin(int num, int roomId) {
    // Only a positive amount for a real room may create a record; anything else changes a record
    // that exists or does nothing.
    const bool isGrant = num > 0 && roomId != GameProgress::kNoFestival;
    if (RoomData* room = isGrant ? &EnsureFestivalRoom(roomId) : FindFestivalRoom(roomId))
        room->festivalGold += num;
}

Lives SaveManager::LivesNow() {
    return {GetSaveData(), Max_Life, Now()};
}

void SaveManager::RecountLives() {
    // The maximum has to rise before the recount, which cuts the lives to it: 7 lives would
    // otherwise drop to 5.
    if (GetSingleData().buyGoldPass)
        Max_Life = Lives::kMaxWithGoldPass;
    LivesNow().Recount();
}

}  // namespace hearthside
