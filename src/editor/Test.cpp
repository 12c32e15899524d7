#include "engine/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/ui/Utils.h"

namespace hearthside {
namespace {

/// The developer's shortcut on the home screen to the season's track, whatever the season's state.
class Test : public Component {
public:
    static void Describe(Schema& schema) { schema.Handler("Show", &Test::Show); }

protected:
    void OnCreate() override {
        if (!App().Config().isDev)
            GetNode().Destroy();
    }

    void OnStart() override { Utils::FitWide({GetNode()}); }

private:
    void Show() { Instantiate("Season/Season", GetNode()); }
};

const Registration<Test> kRegistration("Test");

}  // namespace
}  // namespace hearthside
