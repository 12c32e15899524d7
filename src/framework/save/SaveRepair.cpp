/*
 * Brings records from outside into the ranges that the game relies on, changing them in place.
 * `Repair` needs no configuration: it treats the wallet, the single values and the progress in
 * turn, and checks positions against the save's own records. `ClampToChapters` is a separate step
 * that checks them against the configured chapters, and also cuts off records beyond those.
 * Amounts move to the nearest limit, whereas choices out of range go back to the first.
 */
#include "framework/save/SaveRepair.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/records/Json.h"

namespace hearthside {
namespace {

constexpr int kMaxGameLevel = 999'999;
// The limits named `kLast` are the highest valid values, not counts: 7 allows the eight values 0
// to 7.
constexpr int kLastLanguage = 7;
constexpr int kLastPackId = 4;
constexpr int kDailyCycle = 8;
constexpr int kDailyBar = 30;
constexpr int kLastPassLevel = 30;
constexpr int kLastDayOfYear = 366;
constexpr int kLastStyle = 3;
constexpr int kLastFestivalRoom = 2;
/// The last second of the year 9999.
constexpr DateTime kLatestTime{315'537'897'599 * DateTime::kTicksPerSecond};

// `Number` is deduced from the first argument alone, so a plain 0 also works for a 64-bit field,
// and `{}` for a `DateTime`.
template <class Number>
void Clamp(Number& number, std::type_identity_t<Number> least,
           std::type_identity_t<Number> most = kMaxSavedNumber) {
    number = std::clamp(number, least, most);
}

/// For a choice, where a neighbouring value is no better a guess than the first.
void ResetIfBeyond(int& index, int last) {
    if (index < 0 || index > last)
        index = 0;
}

void RepairWallet(WalletData& wallet) {
    for (int* amount : {&wallet.gold, &wallet.diamond, &wallet.energy, &wallet.festivalGold,
                        &wallet.minigardenMilk, &wallet.this_level_lose_num})
        Clamp(*amount, 0);
    for (int& count : wallet.toolNums)
        Clamp(count, 0);
    // Levels count from 1, so a stored 0 becomes 1.
    Clamp(wallet.gameLevel, 1, kMaxGameLevel);
    // An empty list stays empty; any other is cut or filled up to one entry for each tier.
    if (!wallet.milkreawd.empty())
        wallet.milkreawd.resize(WalletData::kGardenTiers);
}

// Drops levels out of range and repeats: 3, 3, 40, -1, 5 becomes 3, 5. The range is tested first,
// so only valid levels enter `seen`.
void RepairClaims(std::vector<int>& levels) {
    std::set<int> seen;
    std::erase_if(
        levels, [&](int level) { return level < 0 || level > kLastPassLevel || !seen.insert(level).second; });
}

void RepairSingle(SingleData& single) {
    for (int* count : {&single.storySection, &single.unlimitNum, &single.videoNum, &single.videoPumpkinNum,
                       &single.packCountTime, &single.passExp, &single.passPlayCount, &single.passStartDay,
                       &single.warnParkBuyCount, &single.luckyParkBuyCount, &single.openSummerTime,
                       &single.total_login_day, &single.total_login_num, &single.reward_highads_fail,
                       &single.reward_mediumads_fail})
        Clamp(*count, 0);
    // The floor is -1 here, so that a stored -1 survives instead of turning into 0.
    for (int* countOrOff : {&single.winCount, &single.is_open_app_day, &single.today_first_open,
                            &single.is_IAP_player, &single.is_buy_noads})
        Clamp(*countOrOff, -1);
    for (int* day : {&single.videoDay, &single.videoPumpkinDay, &single.dailyDay})
        Clamp(*day, -1, kLastDayOfYear);
    for (std::int64_t* seconds : {&single.lastTime, &single.unlimitTime, &single.packTime})
        Clamp(*seconds, -1, kLatestTime.Seconds());
    for (DateTime* time : {&single.life_login_time, &single.cache_interval_reward,
                           &single.cache_interval_inter, &single.last_iap_time})
        Clamp(*time, {}, kLatestTime);

    ResetIfBeyond(single.languageId, kLastLanguage);
    // The time belongs to the pack, so an invalid pack takes its time with it.
    if (single.packId < 0 || single.packId > kLastPackId)
        single.packTime = single.packId = 0;
    Clamp(single.dailyNum, 0, kDailyCycle);
    Clamp(single.dailyTotal, 0, kDailyBar);
    Clamp(single.passLv, 0, kLastPassLevel);
    RepairClaims(single.passFreeClaimList);
    RepairClaims(single.passGoldClaimList);
}

/// The cloud copy names a step in JSON text, which is UTF-8, so two names that differ only in other bytes
/// would come back from it as one, and the copy could not be read. No room has a step of such a name: the
/// names are those of the rooms' templates.
void DropStepsThatTheCloudCannotName(RoomData& room) {
    // Leaves a sound room untouched and spares it the copying below.
    if (std::ranges::all_of(room.steps, [](const auto& entry) { return IsJsonText(entry.first); }))
        return;
    OrderedMap<std::string, StepData> kept;
    for (const auto& [name, step] : room.steps) {
        if (IsJsonText(name))
            kept.Set(name, step);
    }
    // Logged before the move, while both sizes can still be compared.
    LogError("Room {} of the save loses {} steps whose names are not UTF-8", room.roomId,
             room.steps.size() - kept.size());
    room.steps = std::move(kept);
}

void RepairRooms(std::vector<Level>& chapters) {
    for (Level& chapter : chapters) {
        for (RoomData& room : chapter.roomDatas) {
            Clamp(room.festivalGold, 0);
            // Comes before the loop, so that only the steps that stay are repaired.
            DropStepsThatTheCloudCannotName(room);
            for (const auto& entry : room.steps) {
                StepData& step = *room.steps.Find(entry.first);
                // The map's key decides: a differing name inside the step is overwritten, so the
                // two agree when the steps travel as a list.
                step.stepName = entry.first;
                ResetIfBeyond(step.selectIndex, kLastStyle);
            }
        }
    }
}

/// Records are appended as rooms are entered, so a position is that of a record or the next one. Any further
/// out would get another room's record; it falls back to the last room entered, and so skips none.
void ClampToRecords(int& chapter, int& room, const std::vector<Level>& records) {
    // With records for 3 chapters, position 7 becomes 2, and the room is set so high that the
    // check below brings it to the last one recorded there. Without any records both end at 0,
    // since the -1 that comes out is clamped.
    const int chapters = std::ssize(records);
    if (chapter > chapters) {
        chapter = chapters - 1;
        room = kMaxSavedNumber;
    }
    Clamp(chapter, 0);
    // The chapter next in line has no rooms yet, so only room 0 is possible there. The check also
    // keeps the subscript within the records.
    const int rooms = chapter < chapters ? std::ssize(records[chapter].roomDatas) : 0;
    if (room > rooms)
        room = rooms - 1;
    Clamp(room, 0);
}

void RepairProgress(GameProgress& progress) {
    RepairRooms(progress.levelDatas);
    RepairRooms(progress.festivalDatas);
    ClampToRecords(progress.currentLevel, progress.currentRoom, progress.levelDatas);
    ClampToRecords(progress.selectLevel, progress.selectRoom, progress.levelDatas);
    Clamp(progress.festivalRoom, 0, kLastFestivalRoom);
    // Unlike the room shown, the index may stay at -1, which means that no event runs.
    Clamp(progress.festivalIndex, GameProgress::kNoFestival, kLastFestivalRoom);
}

}  // namespace

void Repair(SaveData& save) {
    RepairWallet(save.walletData);
    RepairSingle(save.singleData);
    RepairProgress(save.gameProgress);
}

void ClampToChapters(GameProgress& progress, const LevelConfig& config) {
    // Without chapters the last index would be -1, and there would be nothing to clamp to.
    if (config.levels.empty())
        return;
    const int placeholder = std::ssize(config.levels) - 1;
    // Counting at least one room keeps the upper limit of the clamp from falling below 0.
    const auto roomsOf = [&](int chapter) { return std::max(config.levels[chapter].roomLength, 1); };
    const auto clampPosition = [&](int& chapter, int& room) {
        // The last configured chapter is the placeholder. With 11 chapters it is 10, so chapter
        // 14, room 3 becomes chapter 10, room 0. The chapter is clamped first because the limit of
        // the room is looked up by it.
        Clamp(chapter, 0, placeholder);
        Clamp(room, 0, chapter == placeholder ? 0 : roomsOf(chapter) - 1);
    };
    clampPosition(progress.currentLevel, progress.currentRoom);
    clampPosition(progress.selectLevel, progress.selectRoom);

    // The placeholder keeps no records of its own. Cutting here also keeps each index in the loop
    // below within the configuration.
    if (std::ssize(progress.levelDatas) > placeholder)
        progress.levelDatas.resize(placeholder);
    for (int chapter = 0; chapter < std::ssize(progress.levelDatas); ++chapter) {
        std::vector<RoomData>& rooms = progress.levelDatas[chapter].roomDatas;
        if (std::ssize(rooms) > roomsOf(chapter))
            rooms.resize(roomsOf(chapter));
    }
}

}  // namespace hearthside
