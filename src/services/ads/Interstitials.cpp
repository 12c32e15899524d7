/*
 * Decides whether an interstitial follows a win, a loss or a quit. Each moment passes its own
 * counter and remote settings to `ShowIfDue`.
 */
#include "services/ads/Interstitials.h"

#include "framework/core/Global.h"
#include "services/SDKApiToolClass.h"
#include "services/cloud/RemoteConfigData.h"

namespace hearthside::Interstitials {
namespace {

void ShowIfDue(int counter, int threshold, int rate) {
    // A rate of 0 turns the moment off and must be tested before the remainder. With threshold 10
    // and rate 3, a win shows an ad at level 12 but not at 13.
    if (Globals().curLevel >= threshold && rate != 0 && counter % rate == 0)
        SDKApiToolClass::Instance().showInterstitial();
}

}  // namespace

void AfterWin() {
    const RemoteConfigData& remote = RemoteConfigData::Instance();
    ShowIfDue(Globals().curLevel, remote.ad_inters_win_lv, remote.ad_inters_win_rate);
}

void AfterLoss() {
    const RemoteConfigData& remote = RemoteConfigData::Instance();
    // The count rises even below the threshold level.
    ShowIfDue(++Globals().loseCount, remote.ad_inters_lose_lv, remote.ad_inters_lose_rate);
}

void AfterQuit() {
    const RemoteConfigData& remote = RemoteConfigData::Instance();
    ShowIfDue(++Globals().quitCount, remote.ad_inters_quit_lv, remote.ad_inters_quit_rate);
}

}  // namespace hearthside::Interstitials
