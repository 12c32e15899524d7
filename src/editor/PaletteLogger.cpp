#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

/// A debug aid of the editor: when it starts, it writes each entry of the object palette to the log, so
/// that a designer who edits the palette can see what the editor made of it.
class PaletteLogger : public Component {
public:
    static void Describe(Schema&) {}

protected:
    void OnStart() override {
        const Result<std::string> text = ReadFile(App().Config().appDataFolder / "M3Editer/obj_cofig.json");
        if (!text) {
            Log("{}", text.Reason());
            return;
        }
        const auto palette = nlohmann::ordered_json::parse(*text, nullptr, false, true);
        if (!palette.is_array()) {
            Log("M3Editer/obj_cofig.json is not a list");
            return;
        }
        for (const auto& entry : palette)
            Log("{}", entry.dump());
    }
};

const Registration<PaletteLogger> kRegistration("PaletteLogger");

}  // namespace
}  // namespace hearthside
