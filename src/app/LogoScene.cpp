/*
 * Loads the save as the scene starts, then lets a routine raise the bar and hand over to the Start
 * scene. The bar counts frames and measures no loading, so its length in seconds depends on the
 * frame rate.
 */
#include "engine/Application.h"
#include "engine/scene/Schema.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Image.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/Utils.h"

namespace hearthside {
namespace {

/// The first scene: reads the save and fills a bar, one percent a frame.
class LogoScene : public Component {
public:
    static void Describe(Schema& schema) {
        schema.Field("LoadBar", &LogoScene::m_loadBar);
        schema.Field("emblem", &LogoScene::m_emblem);
    }

protected:
    void OnStart() override {
        Utils::FitWide({m_emblem});
        SaveManager::Instance().LoadGameData();
        Run(FillBar());
    }

private:
    Routine FillBar() {
        for (int percent = 1; percent <= 100; ++percent) {
            // The cast comes before the division: 37 / 100 in whole numbers would give 0, not
            // 0.37.
            m_loadBar->fill = static_cast<float>(percent) / 100;
            co_await EndOfFrame();
        }
        LoadScene("Start");
    }

    Ref<Image> m_loadBar;
    Ref<Node> m_emblem;
};

const Registration<LogoScene> kRegistration("LogoScene");

}  // namespace
}  // namespace hearthside
