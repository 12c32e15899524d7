#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "popups/shop/PackLayer.h"

namespace hearthside {

/// The badge of the running timed offer. The offer lives in the save (its pack, start and length), so
/// the badge only reads it: it counts down while the offer runs, reopens its pack when tapped, and hides
/// when the time is up or the clock is found set back.
class PackTimer : public Component {
public:
    static void Describe(Schema& schema);

    /// Takes up the saved offer, replacing any countdown that runs.
    void Init();
    /// The length of the offer; 0 ends it at the next tick.
    void SetCountTime(int countTime);

    int totalTime = 3600;
    int COUNT_TIME = 100;
    /// Whether the badge pulses while the offer runs.
    bool isIcon = true;

protected:
    void OnStart() override;

private:
    void OnClick();
    void Timer();
    void EndOffer();

    Ref<Text> m_timeTxt;
    Ref<Image> m_icon;
    /// The pack's pictures, by pack id.
    std::vector<Sprite> m_iconSps;
    PackId m_packId = PackId::Epic;
    TaskHandle m_tick;
    TaskHandle m_seq;
};

}  // namespace hearthside
