#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/save/SingleData.h"
#include "framework/ui/Popup.h"
#include "services/ads/RewardedAdListener.h"

namespace hearthside {

/// The base of a popup that pays for a few videos in each day of the device's calendar. The count starts
/// afresh when the popup opens on a new day.
class DailyVideoOffer : public Popup, public RewardedAdListener {
public:
    /// How many videos a day pays for, and where the save counts them.
    struct Allowance {
        int videoMax;
        int SingleData::*count;
        int SingleData::*day;
    };

    static void Describe(Schema& schema);

protected:
    explicit DailyVideoOffer(Allowance allowance) : m_allowance(allowance) {}

    void OnStart() override;
    virtual void OnVideoClick() = 0;

    void CountVideo();
    bool IsUsedUp() const;

private:
    void ShowCount();

    Allowance m_allowance;
    Ref<Image> m_imgBar;
    Ref<Text> m_textCount;
    Ref<Button> m_btnWatch;
};

}  // namespace hearthside
