/*
 * Stands in for an ad network with a card that counts down. `Load` answers with a `LoadedAd`,
 * which passes its one show back to the network, where `Show` opens the card and `CountDown`
 * accepts it once the bar is full. Full countdown or early close, the same handler closes the card
 * and reports the end.
 */
#include "platform/standins/LocalAds.h"

#include "engine/animation/Tweens.h"
#include "framework/language/LanguageMgr.h"

namespace hearthside {
namespace {

std::string_view NameOf(AdFormat format) {
    constexpr std::array<std::string_view, 3> kNames{"rewarded", "interstitial", "app_open"};
    // The format's number is the index, so the names must keep the enum's order. A number past the
    // last name throws.
    return kNames.at(static_cast<std::size_t>(format));
}

void CountDown(Sheet& card) {
    // With three seconds the card reads 3 at once, 2 after one second and 1 after two, and the bar
    // fills at three.
    for (int second = 0; second < LocalAds::kSeconds; ++second)
        card.After(second,
                   [&card, second] { card.SetText("count", std::to_string(LocalAds::kSeconds - second)); });
    card.Play(
        FillTo(card.GetNode().FindBelow("fill"), 1, LocalAds::kSeconds).Eased(Ease::Linear).Then([&card] {
            card.Accept();
        }));
}

}  // namespace

class LocalAds::LoadedAd : public Ad {
public:
    LoadedAd(LocalAds& network, AdFormat format, std::string unitId)
        : m_network(network), m_format(format), m_unitId(std::move(unitId)) {}

    // A show that the network refuses spends the ad too, since the flag is set before the network
    // is asked.
    bool CanShow() const override { return !m_isSpent; }

    void Show(AdEvents events) override {
        // Showing it again changes nothing for the show that is under way.
        if (!std::exchange(m_isSpent, true))
            m_network->Show(m_format, m_unitId, events);
    }

private:
    Ref<LocalAds> m_network;
    AdFormat m_format;
    std::string m_unitId;
    bool m_isSpent = false;
};

void LocalAds::Initialize(Callback done) {
    if (!Fails("start"))
        Answer(std::move(done));
}

void LocalAds::Load(AdFormat format, const std::string& unitId, std::function<void(const Loaded&)> done) {
    Answer([=, this] {
        // Failures are looked up when the answer runs, not when the load is requested.
        if (Fails("load") || Fails(unitId))
            done(Failure{"no ad to fill the request"});
        else
            done(std::shared_ptr<Ad>(std::make_shared<LoadedAd>(*this, format, unitId)));
    });
}

void LocalAds::Show(AdFormat format, const std::string& unitId, const AdEvents& events) {
    if (m_card || Fails("show")) {
        events.failedToShow(m_card ? "another ad is showing" : "the ad can't be shown");
        return;
    }
    const bool isRewarded = format == AdFormat::Rewarded;
    m_card = Sheet::Open(kCard, [isRewarded, events](Sheet& card, bool isWatched) {
        card.Close();
        // The reward is reported before the close, so a listener knows by then whether it was
        // earned. Other formats report only the close.
        if (isRewarded && isWatched)
            events.rewardEarned();
        events.closed();
    });
    m_card->SetText("hint", Translate(isRewarded ? "standin_ad_reward" : "standin_ad_break"));
    CountDown(*m_card);
    Report(NameOf(format), {{"unit", unitId}});
    events.opened();
    events.impression();
}

}  // namespace hearthside
