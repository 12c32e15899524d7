#include "engine/scene/Schema.h"
#include "services/SDKApiToolClass.h"

namespace hearthside {
namespace {

/// Marks a shop-like screen, which the app-open ad must never cover. One such screen can open over
/// another, so they are counted.
class OpenAdCtrl : public Component {
protected:
    void OnStart() override {
        m_isCounted = true;
        Count(+1);
    }

    void OnDestroy() override {
        if (m_isCounted)
            Count(-1);
    }

private:
    struct OpenShops : BaseSingleton<OpenShops> {
        int count = 0;
    };

    static void Count(int change) {
        int& count = OpenShops::Instance().count;
        count += change;
        SDKApiToolClass::Instance().isShowShop = count > 0;
    }

    bool m_isCounted = false;
};

const Registration<OpenAdCtrl> kRegistration("OpenAdCtrl");

}  // namespace
}  // namespace hearthside
