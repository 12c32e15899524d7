/*
 * Pops four parts of a thank-you popup in one after another, then grants unlimited lives when the
 * player claims them. The grant hangs on the claim button, so merely showing the popup gives
 * nothing.
 */
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Popup.h"
#include "framework/ui/Utils.h"
#include "services/analytics/TalloSdk.h"

namespace hearthside {
namespace {

constexpr int kUnlimitedSeconds = 1800;
// Child names with the seconds each waits before it pops in.
constexpr std::pair<std::string_view, double> kEntrances[] = {
    {"update", 0}, {"reward", 0.1}, {"Image", 0.4}, {"Button", 0.6}};

/// The thank-you after an update: half an hour of unlimited lives.
class UpdateReward : public Popup {
public:
    static void Describe(Schema& schema) {
        schema.Handler("OnClaimBtnClick", &UpdateReward::OnClaimBtnClick);
    }

protected:
    void OnStart() override {
        PlaySound("ui_daily");
        for (const auto& [child, delay] : kEntrances) {
            // Positions shrink or grow by the same factor as the scale, which keeps the layout's
            // proportions.
            Find(child)->anchoredPosition *= Utils::WideFactor();
            Utils::popScale(Find(child), delay, Utils::WideFactor());
        }
    }

private:
    void OnClaimBtnClick() {
        PlayButtonSound();
        SaveManager::Instance().SetUnlimit(kUnlimitedSeconds);
        TalloSdk::Instance().GetLifeEvent("reward");
        CloseAndShowNext();
    }
};

const Registration<UpdateReward> kRegistration("UpdateReward");

}  // namespace
}  // namespace hearthside
