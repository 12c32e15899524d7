#pragma once

#include <string>
#include <string_view>

#include "services/ports/AdsNetwork.h"

namespace hearthside {

struct TalloEventData;
struct TalloUserData;

/// Whether a load is an ad slot's first.
enum class CacheRun { Initialization, Another };

/// The client of the in-house analytics. Each operation builds one record from its arguments and the save,
/// and hands it to the bridge as JSON. Reports before `InitSDK` are dropped.
class TalloSdk : public BaseSingleton<TalloSdk> {
public:
    /// What the service calls the booster or tool in that slot of the wallet.
    static std::string_view ToolName(int slot);
    /// The chapter and room that the home screen shows, as "0-2".
    static std::string DecorateProgress();

    /// From now on every scheduled write of the save also updates the user properties.
    void InitSDK();

    void SetFirstLoginGameEvent();
    void SetEndGameEvent();
    void SetUserLoginEvent(std::string_view login_type);

    void SetLevelStartEvent();
    void SetReviveEvent(std::string_view fail_moves);
    void SetLevelEndEvent(std::string_view result);
    /// The first argument is the event's name: "use_intertools" or "use_outertools".
    void UseInnerToolsEvent(std::string_view use_intertools, std::string_view innertools_type);
    void GetInnerToolsEvent(std::string_view innertools_type, std::string_view get_innertools_entry);
    void GetOuterToolsEvent(std::string_view outertools_type, std::string_view get_outertools_entry);

    void GetSpecFurnitureEvent(std::string_view specfurniture_entry, std::string_view decorate_progress);
    void SetFinishDecorationEvent(std::string_view decorate_progress);

    void GetLifeEvent(std::string_view get_life);
    /// Diamonds were spent (`is_use`) or gained, for that reason.
    void SetMoneyEvent(std::string_view money_event, bool is_use);
    /// Also marks the player as a paying one.
    void SetPurchasingEvent(std::string_view IAP_entry, float price);
    /// Takes the ads away for good, and asks for a save if that is news.
    void SetRemoveAds();

    void SetClickRewardADSEvent(bool is_ads_play, std::string_view reward_ads_entry);
    void SetCloseRewardADS(bool is_get_reward);
    void SetInterstitialEvent(bool is_ads_play);
    /// To be sent before the slot stores the time of its load.
    void ADSCacheEvent(bool is_cache_finish, CacheRun cache_run_scene, int highads_fail, int mediumads_fail,
                       AdFormat ads_type);

private:
    void UserDataSetOnce();
    void UserDataUpdate();
    /// Adds 1 to a running total.
    void UserDataAdd(int TalloUserData::*total);

    void Send(std::string_view eventName, const TalloEventData& event);
    void Send(std::string_view method, const TalloUserData& user);

    bool m_isConnected = false;
};

}  // namespace hearthside
