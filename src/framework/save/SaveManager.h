#pragma once

#include <optional>

#include "engine/core/Registry.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "framework/save/Lives.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveFile.h"

namespace hearthside {

/// Owns the player's records. Screens change them in place and ask for a save; requests that come close
/// together share one write. The records are also written on quitting and on leaving the foreground, which
/// catches the changes that have no request of their own.
///
/// A write that fails (a full disk, a folder that has turned read-only) keeps the records in memory, puts a
/// notice on the screen that leaves play alone, and tries again at every request, every few seconds and on
/// quitting, until one succeeds. The preferences are written with the save, after it.
///
/// Only the operations that say so ask for a save.
class SaveManager : public BaseSingleton<SaveManager> {
public:
    static constexpr std::string_view savePath = "/GameConfig.save";

    SaveManager();

    /// These load the records on first use. The references last as long as the application.
    SaveData& GetSaveData();
    WalletData& GetWalletData() { return GetSaveData().walletData; }
    SingleData& GetSingleData() { return GetSaveData().singleData; }
    GameProgress& GetGameProgress() { return GetSaveData().gameProgress; }

    /// Reads the file, unless that is done. Without one, or with one that makes no sense, the player starts
    /// afresh. A file that can't be read is left alone: the game must not go on, and nothing is written.
    void LoadGameData();
    /// Why the file could not be read, when it couldn't.
    std::optional<std::string> ReadFailure() const;
    /// Asks for a save. The write follows shortly, in game time, whatever becomes of the scene.
    void SaveGameData();
    /// Goes back to the first-run records and asks for a save.
    void ResetGameData();
    /// Takes other records, such as those of `FromCloudCopy`, and asks for a save.
    void ReplaceGameData(SaveData save);

    /// Raised by each request that schedules a write, and not by those that join it.
    Signal<> writeScheduled;
    /// Whether the last write of the records, or of the preferences, failed.
    bool IsWriteOwed() const { return m_owedSince.has_value(); }

    /// Starts a new season of the pass.
    void ResetPassStatus();

    /// The record of a holiday room; null until it has been entered or given coins.
    RoomData* FindFestivalRoom(int roomId);
    /// The same, made without steps if need be.
    RoomData& EnsureFestivalRoom(int roomId);
    /// The position of a holiday room among the holiday records, or -1. By default, of the one shown.
    int GetRoomId(int roomId);
    int GetRoomId() { return GetRoomId(GetGameProgress().festivalRoom); }
    /// Whether the holiday room shown is that of a past event.
    bool NotActiveRoom() { return GetGameProgress().festivalRoom != GetGameProgress().festivalIndex; }
    /// The coins of the holiday room shown.
    int GetFestivalCoin();
    /// A grant makes the room's record if need be. `kNoFestival` is no room, and gets nothing.
    void AddFestivalCoin(int num, int roomId);

    /// Rises with the gold pass, and stays so until the game is closed.
    int Max_Life = Lives::kMax;

    Lives LivesNow();
    void UseOneLife() { LivesNow().UseOne(); }
    void SetUnlimit(int seconds) { LivesNow().AddUnlimited(seconds); }
    void ResetUnlimit() { LivesNow().EndUnlimited(); }
    bool IsFullLife() { return LivesNow().IsFull(); }
    bool IsNoEnoughLife() { return LivesNow().IsEmpty(); }
    /// When the lives display starts: takes the gold pass into account and credits the lives that are due.
    void RecountLives();

private:
    void InitFirstGameData();
    void SaveDataFile();
    void WriteOnQuitting();
    void OnWriteFailed(const std::string& reason);
    void OnWriteSucceeded();

    SaveFile m_file;
    std::optional<SaveData> m_saveData;
    bool m_saving = false;
    std::optional<std::string> m_readFailure;
    /// The records as the file holds them, to tell what a failed write leaves out.
    std::optional<SaveData> m_onDisk;
    std::optional<DateTime> m_owedSince;
    std::string m_lastFailure;
    bool m_isQuitting = false;
    /// Retries by the real clock, since a held game may be waiting for the player.
    Object m_retries;
    Ref<Node> m_notice;
};

inline WalletData& Wallet() {
    return SaveManager::Instance().GetWalletData();
}
inline SingleData& Single() {
    return SaveManager::Instance().GetSingleData();
}
inline GameProgress& Progress() {
    return SaveManager::Instance().GetGameProgress();
}
inline void RequestSave() {
    SaveManager::Instance().SaveGameData();
}

}  // namespace hearthside
