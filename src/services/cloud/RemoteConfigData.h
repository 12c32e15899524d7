#pragma once

#include "services/ports/CloudBackend.h"

namespace hearthside {

/// The tuning values that the server may change. Those written here hold until the run's one fetch has
/// succeeded. Each is named as its remote key.
class RemoteConfigData : public BaseSingleton<RemoteConfigData> {
public:
    /// What a key reads when the server lacks it. The two switches have none, and then read false.
    static RemoteConfig::Values RegisteredDefaults();

    /// The time scale of a level.
    float game_rate = 1;
    /// From which level on, and how often, an interstitial follows a win, a loss and a quit.
    int ad_inters_win_lv = 7;
    int ad_inters_win_rate = 1;
    int ad_inters_lose_lv = 7;
    int ad_inters_lose_rate = 1;
    int ad_inters_quit_lv = 7;
    int ad_inters_quit_rate = 1;
    /// The goals are introduced when it is 1.
    int target_anim_show = 1;
    bool win_role_show = true;
    bool ad_open_show = true;

    /// The moves that replace those of the level's file; 0 for none.
    int GetMovesByLv(int lv) const;

    void SyncRemoteConfigData(const RemoteConfig& remote);
    /// Reads {"level1":20,...} up to the first member that is repeated or not a whole number. A whole number
    /// that no level could have as its moves is left out.
    void MovesJsonToList(const std::string& text);

private:
    std::map<std::string, int> map_moves_arr;
};

}  // namespace hearthside
