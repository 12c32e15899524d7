#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

constexpr std::string_view kPalette = "M3Editer/obj_cofig.json";

/// A debug aid of the editor: when it starts, it writes each entry of the object palette to the log, so
/// that a designer who edits the palette can see what the editor made of it.
class PaletteLogger : public Component {
public:
    static void Describe(Schema&) {}

protected:
    void OnStart() override {
        // The application data folder's palette comes first, as it does for the editor.
        Result<std::string> text = Failure{};
        for (const std::filesystem::path& folder :
             {App().Config().appDataFolder, App().Config().contentFolder}) {
            if ((text = ReadFile(folder / kPalette)))
                break;
        }
        if (!text) {
            Log("{}", text.Reason());
            return;
        }
        const auto palette = nlohmann::ordered_json::parse(*text, nullptr, false, true);
        if (!palette.is_array()) {
            Log("{} is not a list", kPalette);
            return;
        }
        for (const auto& entry : palette)
            Log("{}", entry.dump());
    }
};

const Registration<PaletteLogger> kRegistration("PaletteLogger");

}  // namespace
}  // namespace hearthside
