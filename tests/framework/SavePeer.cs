// The other side of SaveFormatTest: the save's classes, read and written by Mono's BinaryFormatter.
// Their members are deliberately not in the game's order.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] class SaveData {
    public GameProgress gameProgress;
    public SingleData singleData;
    public WalletData walletData;
}

[Serializable] class WalletData {
    public int gold, diamond, energy, gameLevel, festivalGold, minigardenMilk, this_level_lose_num;
    public int[] toolNums;
    public bool[] milkreawd;
    public bool removeAds, ismilkPackShow;
}

[Serializable] class SingleData {
    public int storySection, m3gGuide, unlimitNum, videoNum, videoDay, packId, packCountTime, winCount,
        dailyDay, dailyNum, dailyTotal, passLv, passExp, passPlayCount, passStartDay, languageId,
        warnParkBuyCount, luckyParkBuyCount, openSummerTime, openMiniGardenTime, videoPumpkinNum,
        videoPumpkinDay, total_login_time, is_open_app_day, total_login_day, total_login_num,
        today_first_open, is_IAP_player, is_buy_noads, reward_highads_fail, reward_mediumads_fail,
        intert_highads_fail;
    public long lastTime, unlimitTime, packTime;
    public bool unlimitOpen, winStreakOpen, buyGoldPass, gruide_tool_12, gruide_tool_24, gruide_tool_27,
        gruide_tool_32, gruide_start_14, gruide_start_18, gruide_start_22;
    public List<int> passFreeClaimList, passGoldClaimList;
    public DateTime life_login_time, cache_interval_reward, cache_interval_inter, last_iap_time;
}

[Serializable] class GameProgress {
    public int currentLevel, currentRoom, selectLevel, selectRoom, festivalRoom, festivalIndex;
    public List<Level> levelDatas, festivalDatas;
}

[Serializable] class Level {
    public bool isUnlock;
    public List<RoomData> roomDatas;
}

[Serializable] class RoomData {
    public int roomId, festivalGold;
    public bool isUnlock;
    public Dictionary<string, StepData> steps;
    public List<StepData> stepList;
}

[Serializable] class StepData {
    public bool isUnlock, watchVideo;
    public int selectIndex;
    public string stepName;
    public long lastTime;
}

// Another class name, and members that the game has never heard of.
[Serializable] class LaterSaveData : SaveData {
    public object[] extras = {1.5m, '桌', null, null, new int[2, 3], new[] {"a", null}, DayOfWeek.Friday};
    public SaveData self;
}

static class SavePeer {
    static SaveData Sample() {
        var sofa = new StepData {isUnlock = true, selectIndex = 2, stepName = "Sofa"};
        var room = new RoomData {
            steps = new Dictionary<string, StepData> {{"Gone", null}, {"Sofa", sofa}, {"Lamp", null}},
            stepList = new List<StepData>(300) {sofa},
        };
        room.steps.Remove("Gone");
        var bare = new RoomData {steps = new Dictionary<string, StepData>()};
        var chapter = new Level {roomDatas = new List<RoomData>(16) {room, null, room, bare}};
        var claims = new List<int>(8) {4, 5};
        var save = new LaterSaveData {
            walletData = new WalletData {gold = 77, gameLevel = 12, toolNums = new[] {9, 8}},
            singleData = new SingleData {
                lastTime = 63845399101,
                last_iap_time = new DateTime(2023, 12, 1, 10, 0, 0, DateTimeKind.Local),
                passFreeClaimList = claims,
                passGoldClaimList = claims,
            },
            gameProgress = new GameProgress {levelDatas = new List<Level> {chapter}},
        };
        save.self = save;
        return save;
    }

    static void Write(string path, SaveData save) {
        using (var file = File.Create(path))
            new BinaryFormatter().Serialize(file, save);
    }

    // Reads the game's save, says what it found, writes it back, and writes two saves of its own.
    static void Main() {
        SaveData save;
        using (var file = File.OpenRead("ours"))
            save = (SaveData)new BinaryFormatter().Deserialize(file);
        var rooms = save.gameProgress.levelDatas[0].roomDatas;
        rooms[2].steps.Add("Lamp", null);
        Console.Write("{0} {1} {2} {3:s} {4} {5}", save.walletData.gameLevel, save.walletData.toolNums[6],
                      save.walletData.milkreawd == null, save.singleData.last_iap_time,
                      rooms[1].steps["Sofa"].selectIndex, rooms[1].steps.ContainsKey("Café 桌"));
        rooms[2].steps.Remove("Lamp");
        Write("rewritten", save);
        Write("sample", Sample());
        Write("hollow", new SaveData {walletData = save.walletData});
    }
}
