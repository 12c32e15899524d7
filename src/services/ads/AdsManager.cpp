/*
 * Creates the ad slots once the network is ready and shows ads from them. Rewarded videos come
 * from the head of a queue, which is rotated after each show so that the other slot can load. The
 * result travels back from the slot's callback to the listener that asked for the video.
 */
#include "services/ads/AdsManager.h"

#include "framework/core/DebugMgr.h"
#include "services/WaitingOverlay.h"
#include "services/ads/AppOpenAdKeeper.h"
#include "services/analytics/UserEventSdk.h"
#include "services/cloud/RemoteConfigData.h"

namespace hearthside {
namespace {

constexpr int kRewardedSlots = 2;
constexpr double kLongestWait = 5;

}  // namespace

void AdsManager::Init() {
    DebugMgr::Log("Admob 开始初始化！");
    Port<AdsNetwork>().Initialize(WhileAlive([this] { OnNetworkReady(); }));
}

template <class Slot>
Slot& AdsManager::AddSlot(std::string_view nodeName, int number) {
    Slot& slot = GetNode().AddChild(fmt::format("{}{}", nodeName, number)).Add<Slot>();
    slot.Name = fmt::format("容器{}", number);
    return slot;
}

void AdsManager::OnNetworkReady() {
    DebugMgr::Log("Admob 初始化完成！");
    m_interstitialAd = AddSlot<InterstitialAdInstance>("IntersAd", 1);
    m_interstitialAd->LoadAd(CacheRun::Initialization);

    for (int number = 1; number <= kRewardedSlots; ++number)
        m_rewardAdList.emplace_back(AddSlot<RewardAdInstance>("RewardAd", number));
    // The second slot stays empty until the first show moves it to the head.
    m_rewardAdList.front()->LoadAd(CacheRun::Initialization);

    if (RemoteConfigData::Instance().ad_open_show)
        AppOpenAdKeeper::Initialize();
}

bool AdsManager::HasRewardAd() const {
    // The queue is empty until the network is ready, so the order of the tests matters.
    return !m_rewardAdList.empty() && m_rewardAdList.front()->CanShow();
}

void AdsManager::ShowRewardAd(RewardedAdListener& listener, std::string_view entry) {
    TalloSdk::Instance().SetClickRewardADSEvent(true, entry);
    const Ref<Node> loadPanel = ShowWaitingOverlay(kLongestWait);
    // The screen that asked may be gone when the video ends; its owner's guard then drops the call
    // instead of using a dead reference.
    const Callback tellListener = listener.Owner().WhileAlive([&listener] { listener.onCompleteCallBack(); });
    // The overlay removes itself after five seconds, often before a video ends, so it is tested
    // before being destroyed.
    m_rewardAdList.front()->Show([loadPanel, tellListener] {
        TalloSdk::Instance().SetCloseRewardADS(true);
        tellListener();
        UserEventSdk::UserFirstVideo();
        if (loadPanel)
            loadPanel->Destroy();
    });

    // Slot 1 plays while slot 2 becomes the head and loads. Slot 1 loads again when the next show
    // brings it back to the head.
    std::ranges::rotate(m_rewardAdList, m_rewardAdList.begin() + 1);
    m_rewardAdList.front()->LoadAd(CacheRun::Another);
}

void AdsManager::ShowInterstitial() {
    // The slot is null until the network answers. A missed chance is reported too, with false.
    const bool isReady = m_interstitialAd && m_interstitialAd->CanShow();
    if (isReady)
        m_interstitialAd->Show();
    TalloSdk::Instance().SetInterstitialEvent(isReady);
}

}  // namespace hearthside
