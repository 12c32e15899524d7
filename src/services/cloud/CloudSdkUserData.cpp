// The cloud copy of the save. Of two copies, the one with the higher game level is further ahead.

#include <nlohmann/json.hpp>

#include "framework/save/CloudCopy.h"
#include "framework/save/SaveManager.h"
#include "services/WaitingOverlay.h"
#include "services/cloud/CloudSdk.h"
#include "services/ports/CloudBackend.h"

namespace hearthside::CloudSdk {
namespace {

constexpr double kLongestWait = 10;
constexpr std::string_view kIdLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

/// Where a player's copy lies; nowhere while the backend is down, or for an id that could lead elsewhere.
std::optional<std::string> PathOf(const std::string& userId) {
    if (!IsInitialized() || userId.empty())
        return std::nullopt;
    if (userId.find_first_not_of(kIdLetters) != std::string::npos) {
        LogError("The user id can't name a cloud copy");
        return std::nullopt;
    }
    return "users/" + userId;
}

void writeNewUser(const std::string& path) {
    const Json copy = ToCloudCopy(SaveManager::Instance().GetSaveData());
    for (const auto& [child, record] : copy.items())
        Port<RealtimeDatabase>().SetRawJson(fmt::format("{}/{}", path, child), JsonText(record));
}

Result<SaveData> ReadCopy(const Json& snapshot) {
    return FromCloudCopy(snapshot, SaveManager::Instance().GetSaveData());
}

bool IsAhead(const SaveData& cloud) {
    return Wallet().gameLevel < cloud.walletData.gameLevel;
}

/// A level or a room on screen stands on the records that it started from.
bool AreRecordsInUse() {
    const std::string& scene = App().GetStage().SceneName();
    return scene == "Main" || scene == "game";
}

void TakeIfAhead(const Json& snapshot) {
    Log("进行同步");
    Result<SaveData> cloud = ReadCopy(snapshot);
    if (!cloud) {
        LogError("The cloud copy is ignored: {}", cloud.Reason());
        return;
    }
    Log("同步中 level: {}", cloud->walletData.gameLevel);
    if (!IsAhead(*cloud))
        return;
    if (AreRecordsInUse()) {
        Log("The cloud copy came after play had begun, and waits for the next login");
        return;
    }
    SaveManager::Instance().ReplaceGameData(std::move(*cloud));
    Log("完美同步");
}

void OnUserDataRead(const std::string& path, const Result<Json>& snapshot) {
    if (!snapshot) {
        Log("取数据失败 task.IsFaulted!!");
        return;
    }
    Log("取数据成功 task.IsCompleted!!");
    if (snapshot->is_null()) {
        Log("数据为空");
        writeNewUser(path);
    } else {
        TakeIfAhead(*snapshot);
    }
}

}  // namespace

void UpdateUserData() {
    const std::string userId = Prefs().GetString("UserId");
    if (const auto path = PathOf(userId)) {
        Log("UpdateUserData {}", userId);
        writeNewUser(*path);
    }
}

void UpdateUserDataUnlessBehind() {
    const auto path = PathOf(Prefs().GetString("UserId"));
    if (!path)
        return;
    Port<RealtimeDatabase>().GetValue(*path, [path](const Result<Json>& snapshot) {
        // Somebody else may have logged in meanwhile, and nothing is known of their copy.
        if (!snapshot || PathOf(Prefs().GetString("UserId")) != path)
            return;
        if (const Result<SaveData> cloud = ReadCopy(*snapshot); !cloud || !IsAhead(*cloud))
            UpdateUserData();
    });
}

void readUserData(const std::string& userId) {
    const auto path = PathOf(userId);
    if (!path)
        return;
    const Ref<Node> overlay = ShowWaitingOverlay(kLongestWait);
    Port<RealtimeDatabase>().GetValue(*path, [path, overlay](const Result<Json>& snapshot) {
        OnUserDataRead(*path, snapshot);
        if (overlay)
            overlay->Destroy();
    });
}

}  // namespace hearthside::CloudSdk
