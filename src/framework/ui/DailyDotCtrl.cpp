#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"

namespace hearthside {
namespace {

/// The red dot that shows while today's reward waits to be claimed.
class DailyDotCtrl : public Component {
protected:
    void OnStart() override {
        Listen(EventType::DAILY_DOT_CHANGE, this, &DailyDotCtrl::DotChange);
        DotChange();
    }

private:
    void DotChange() {
        const int today = Globals().netDayOfYear;
        GetNode().SetActive(today != 0 && today != Single().dailyDay);
    }
};

const Registration<DailyDotCtrl> kRegistration("DailyDotCtrl");

}  // namespace
}  // namespace hearthside
