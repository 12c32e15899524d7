// The content check: everything that ships is loaded, and whatever it or the code names must exist.

#include <set>

#include "engine/scene/Template.h"
#include "framework/language/LanguageMgr.h"
#include "framework/language/LoadText.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

namespace fs = std::filesystem;

/// Tests run in the build folder of a preset.
const fs::path kProject = "../..";

struct Literal {
    std::string text;
    /// What stands before it on its line.
    std::string lead;
    std::string where;
};

std::vector<Literal> LiteralsInTheCode() {
    std::vector<Literal> literals;
    for (const auto& entry : fs::recursive_directory_iterator(kProject / "src")) {
        std::ifstream file(entry.is_regular_file() ? entry.path() : "");
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            ++number;
            line = line.substr(0, std::min(line.find("#include"), line.find("// ")));
            for (auto open = line.find('"'); open != std::string::npos;) {
                const auto close = line.find('"', open + 1);
                if (close == std::string::npos)
                    break;
                literals.push_back(
                    {line.substr(open + 1, close - open - 1), line.substr(0, open),
                     fmt::format("{}:{}", entry.path().lexically_relative(kProject).string(), number)});
                open = line.find('"', close + 1);
            }
        }
    }
    return literals;
}

/// Screens that the code opens by path and that are not yet drawn. Each is taken off once it exists,
/// which the check below enforces, so the list only shrinks.
const std::set<std::string> kNotYetMade = {};

class Content : public GameTest {
protected:
    void CheckTemplates(Bundle& bundle) {
        for (const std::string& path : bundle.List(".xml")) {
            const auto loaded = bundle.LoadTemplate(path);
            if (!loaded)
                continue;
            loaded->Check();
            for (const Template::Mention& mention : loaded->Mentions()) {
                if (mention.kind == TextKey::kMentionKind && !english.contains(mention.value))
                    ADD_FAILURE() << mention.where << ": missing text " << mention.value;
            }
        }
    }

    const LanguageMgr::Table english = LanguageMgr::ReadTable(LanguageMgr::kTablePaths[0]).value();
};

TEST_F(Content, EveryTemplateSceneAndRoomLoadsAndBinds) {
    Resources& resources = App().GetResources();
    CheckTemplates(resources.Common());
    CheckTemplates(resources.Scenes());
    const fs::path rooms = kProject / "content/rooms";
    for (const auto& entry : fs::recursive_directory_iterator(rooms)) {
        if (entry.path().extension() != ".xml")
            continue;
        const auto bundle =
            resources.OpenBundle(entry.path().parent_path().lexically_relative(rooms).string());
        ASSERT_TRUE(bundle) << entry.path();
        CheckTemplates(*bundle);
    }
}

TEST_F(Content, EveryResourceSoundAndTextThatTheCodeNamesExists) {
    const std::vector<std::string> list = App().GetResources().Common().List("");
    const std::set<std::string> files(list.begin(), list.end());
    const auto someFileStartsWith = [&](const std::string& prefix) {
        const auto file = files.lower_bound(prefix);
        return file != files.end() && file->starts_with(prefix);
    };
    for (const auto& [text, lead, where] : LiteralsInTheCode()) {
        const auto slash = text.find('/');
        bool exists = true;
        if (lead.ends_with("PlaySound("))
            exists = someFileStartsWith("Audios/" + text + ".");
        else if (lead.ends_with("Translate("))
            exists = english.contains(text);
        else if (slash != std::string::npos && slash > 0 && someFileStartsWith(text.substr(0, slash + 1)))
            exists = someFileStartsWith(text.substr(0, text.find('{')));
        if (kNotYetMade.contains(text))
            EXPECT_FALSE(exists) << where << ": " << text
                                 << " exists; take it off the list of those not yet made";
        else
            EXPECT_TRUE(exists) << where << ": missing " << text;
    }
}

}  // namespace
}  // namespace hearthside
