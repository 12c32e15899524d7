// The content check: everything that ships is loaded, and whatever it or the code names must exist.

#include <regex>
#include <set>

#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "framework/config/DialogConfig.h"
#include "framework/config/GuideConfig.h"
#include "framework/config/LevelConfig.h"
#include "framework/config/LoadConfig.h"
#include "framework/language/LanguageMgr.h"
#include "framework/language/LoadText.h"
#include "match3/screens/ToolSlots.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

namespace fs = std::filesystem;

/// Tests run in the build folder of a preset.
const fs::path kProject = "../..";

// One quoted text of the source. The checks judge it by `lead`, since the call before the quote,
// such as `Find(` or `Translate(`, tells a node path from a language key.
struct Literal {
    std::string text;
    /// What stands before it on its line.
    std::string lead;
    // File and line as "src/a.cpp:12", with the path relative to the project, for the failure
    // message.
    std::string where;
};

// Works on lines and quote marks alone, so a call and its literal must stand on the same line for
// `lead` to show the call.
std::vector<Literal> LiteralsInTheCode() {
    std::vector<Literal> literals;
    for (const auto& entry : fs::recursive_directory_iterator(kProject / "src")) {
        std::ifstream file(entry.is_regular_file() ? entry.path() : "");
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            ++number;
            // Cuts the line at an include or a comment, so that names quoted there are not taken
            // for names in use. Where there is neither, `find` gives npos and `substr` keeps the
            // whole line. Two slashes without a space after them, as in a web address, do not cut.
            line = line.substr(0, std::min(line.find("#include"), line.find("// ")));
            for (auto open = line.find('"'); open != std::string::npos;) {
                const auto close = line.find('"', open + 1);
                // A quote without a partner, as where a raw string goes on to the next line, ends
                // the search of this line.
                if (close == std::string::npos)
                    break;
                literals.push_back(
                    {line.substr(open + 1, close - open - 1), line.substr(0, open),
                     fmt::format("{}:{}", entry.path().lexically_relative(kProject).string(), number)});
                // Goes on behind the closing quote; starting at it would take the code between two
                // literals for a literal.
                open = line.find('"', close + 1);
            }
        }
    }
    // The order is that of the files and their lines, so a use can come before the line that makes
    // what it uses.
    return literals;
}

/// The parts of a text that the game fills in or reads as markup: "{0}", "%d", "<color=red>".
std::multiset<std::string> Placeholders(const std::string& text) {
    // Three alternatives: braces with what they hold, a printf conversion with its flags, width
    // and precision, and a tag in angle brackets. "%d lives" gives "%d"; "100% sure" gives "% s",
    // since a space counts as a flag.
    static const std::regex kPlaceholder(R"(\{[^{}]*\}|%[-+ 0#]*[0-9]*(\.[0-9]+)?[a-zA-Z]|<[^<>]+>)");
    // A multiset, so that a placeholder used twice must be there twice in the translation too,
    // while the order stays free, as word order differs between languages.
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kPlaceholder);
         match != std::sregex_iterator(); ++match)
        found.insert(match->str());
    return found;
}

/// What a translation lacks or has changed, against the English table.
std::vector<std::string> FaultsOfTranslation(const LanguageMgr::Table& english,
                                             const LanguageMgr::Table& translation) {
    std::vector<std::string> faults;
    for (const auto& [key, text] : english) {
        const auto found = translation.find(key);
        // An empty translation counts as lacking only where the English text holds something, so a
        // key that is empty in both passes.
        if (found == translation.end() || (found->second.empty() && !text.empty()))
            faults.push_back(fmt::format("lacks \"{}\"", key));
        else if (Placeholders(found->second) != Placeholders(text))
            faults.push_back(fmt::format("\"{}\" does not keep the placeholders of \"{}\"", key, text));
    }
    // The way back finds keys that only the translation has. The English table, which the language
    // test also compares with itself, passes both loops.
    for (const auto& [key, text] : translation) {
        if (!english.contains(key))
            faults.push_back(fmt::format("has \"{}\", which English has not", key));
    }
    return faults;
}

using Names = std::set<std::string, std::less<>>;

/// What the code looks up a node by: `Find("bg/close")`, `FindBelow("Text")`, `Get<Text>("bear/Text")`.
bool IsChildLookup(const std::string& lead) {
    // The `$` ties the match to the end of the lead, so only a literal that comes first in the
    // call counts. The `\b` keeps out a longer name that merely ends in "Find".
    static const std::regex kLookup(R"((\bFind|\bFindBelow|\bGet<[\w:]+>)\($)");
    return std::regex_search(lead, kLookup);
}

/// The paths that the code looks up and that name a node which neither a template nor the code itself
/// makes (`AddChild("txt")`, `name = "GoodJob"`). Each name of a path must exist; where is left to play.
std::vector<std::string> UnknownChildLookups(const std::vector<Literal>& literals, Names names) {
    static const std::regex kNaming(R"((\bAddChild\(|\bname = )$)");
    // Gathers the names made in code in a pass of its own, since a lookup may stand earlier in the
    // list than the line that makes its node. `names` is a copy, so the caller's set stays as it
    // was.
    for (const auto& [text, lead, where] : literals) {
        if (std::regex_search(lead, kNaming))
            names.insert(text);
    }
    std::vector<std::string> unknown;
    for (const auto& [text, lead, where] : literals) {
        if (!IsChildLookup(lead))
            continue;
        // Each part is checked alone, not its place under the part before: "bg/gone" needs a node
        // "bg" and a node "gone" somewhere, not one inside the other.
        for (const std::string_view name : Split(text, "/")) {
            if (!names.contains(name))
                unknown.push_back(fmt::format("{}: no template has a node named \"{}\"", where, name));
        }
    }
    return unknown;
}

/// The language keys that the story, the tutorials and the rooms look up.
std::vector<std::string> KeysThatTheStoryTutorialsAndRoomsAskFor(Resources& resources) {
    std::vector<std::string> keys;
    // The name of the chapter and the names of its rooms are themselves the keys, so they are
    // taken as they stand.
    const auto addRoomsOf = [&keys](const LevelData& chapter) {
        keys.push_back(chapter.name);
        for (const HouseData& room : chapter.houseDatas)
            keys.push_back(room.houseName);
    };
    for (const std::string& path : resources.Common().List(".json")) {
        if (path.starts_with("dialog/d")) {
            const auto config = LoadConfig<DialogConfig>(path);
            // Lines count from 1 in the keys. `substr(8)` cuts off "dialog/d", so the first line
            // of the dialog numbered 1 asks for "dialog1_1". A line without content asks for
            // nothing but still uses up its number.
            for (std::size_t line = 0; line < config.stepList.size(); ++line) {
                if (!config.stepList[line].content.empty())
                    keys.push_back(fmt::format("dialog{}_{}", path.substr(8), line + 1));
            }
        } else if (path.starts_with("m3game/guide/level")) {
            const auto config = LoadConfig<GuideConfig>(path);
            // The key takes its numbers from what the file holds, not from its name or from the
            // step's place in the list.
            for (const GuideStep& step : config.stepList)
                keys.push_back(fmt::format("guide level{}_{}", config.level, step.step));
        }
    }
    // The level start popup's lesson on the level that brings a booster.
    for (int slot = 0; slot < kBoosterCount; ++slot)
        keys.push_back(fmt::format("guide start{}", kToolSlots.at(slot).unlockLevel));
    // The festival's file is a single chapter, whereas the file of the bundle below holds a list
    // of them.
    addRoomsOf(LoadConfig<LevelData>("FestivalRoom/FestivalDataConfig"));
    if (const auto bundle = resources.OpenBundle("/levelconfig")) {
        for (const LevelData& chapter : LoadConfig<LevelConfig>("LevelConfig", *bundle).levels)
            addRoomsOf(chapter);
    }
    // A decoration step's title is the key "step " followed by its name.
    static const std::regex kStep(R"re( step="([^"]+)")re");
    // Rooms are read here as plain text from the content folder, not through their bundles. The
    // space at the start of the pattern keeps out an attribute whose name merely ends in "step".
    for (const auto& entry : fs::recursive_directory_iterator(kProject / "content/rooms")) {
        if (entry.path().extension() != ".xml")
            continue;
        const Result<std::string> file = ReadFile(entry.path());
        // Only an `EXPECT`, as `ASSERT` needs a function that returns nothing. A file that can't
        // be read adds no keys, and the others are still gathered.
        EXPECT_TRUE(file) << entry.path();
        const std::string room = file ? *file : "";
        for (auto match = std::sregex_iterator(room.begin(), room.end(), kStep);
             match != std::sregex_iterator(); ++match)
            keys.push_back("step " + (*match)[1].str());
    }
    return keys;
}

/// A PNG file's width and height, from its header.
glm::ivec2 PngSize(const std::string& png) {
    // Reads four bytes, the highest first. A PNG has its width at byte 16 and its height at byte
    // 20, so the bytes 00 00 02 80 there mean 2 * 256 + 128 = 640. The cast keeps a byte from 0x80
    // up from spreading its sign over the bits already read.
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        // Stops at the end of a short file, so a picture without bytes measures 0 by 0, which the
        // test of pictures refuses.
        for (std::size_t i = at; i < at + 4 && i < png.size(); ++i)
            value = value << 8 | static_cast<unsigned char>(png[i]);
        return static_cast<int>(value);
    };
    return {number(16), number(20)};
}

/// Screens that the code opens by path and that are not yet drawn. Each is taken off once it exists,
/// which the check below enforces, so the list only shrinks.
const std::set<std::string> kNotYetMade = {};

// Reads the English table anew for each test. `CheckTemplates` adds the node names of one bundle
// at a time to `nodeNames`.
class Content : public GameTest {
protected:
    void CheckTemplates(Bundle& bundle) {
        for (const std::string& path : bundle.List(".xml")) {
            const auto loaded = bundle.LoadTemplate(path);
            if (!loaded)
                continue;
            loaded->Check();
            for (const std::string_view name : loaded->NodeNames())
                nodeNames.emplace(name);
            // A template can mention things of several kinds; only its texts are looked up here.
            for (const Template::Mention& mention : loaded->Mentions()) {
                if (mention.kind == TextKey::kMentionKind && !english.contains(mention.value))
                    ADD_FAILURE() << mention.where << ": missing text " << mention.value;
            }
        }
    }

    // The first path is the English table, which the other languages are measured against.
    const LanguageMgr::Table english = LanguageMgr::ReadTable(LanguageMgr::kTablePaths[0]).value();
    /// Of every template, scene and room checked.
    Names nodeNames;
};

TEST_F(Content, EveryTemplateSceneAndRoomLoadsAndBindsAndHasTheNodesThatTheCodeLooksUp) {
    Resources& resources = App().GetResources();
    CheckTemplates(resources.Common());
    CheckTemplates(resources.Scenes());
    const fs::path rooms = kProject / "content/rooms";
    for (const auto& entry : fs::recursive_directory_iterator(rooms)) {
        if (entry.path().extension() != ".xml")
            continue;
        // A bundle is named by the file's folder below the rooms: "content/rooms/a/b.xml" opens
        // "a". A folder with several XML files is checked once for each, which does no harm to a
        // set of names.
        const auto bundle =
            resources.OpenBundle(entry.path().parent_path().lexically_relative(rooms).string());
        ASSERT_TRUE(bundle) << entry.path();
        CheckTemplates(*bundle);
    }
    // Must come last: until every bundle has added its names, a node of a later room would count
    // as unknown.
    for (const std::string& fault : UnknownChildLookups(LiteralsInTheCode(), nodeNames))
        ADD_FAILURE() << fault;
}

TEST_F(Content, EveryResourceSoundAndTextThatTheCodeNamesExists) {
    const std::vector<std::string> list = App().GetResources().Common().List("");
    const std::set<std::string> files(list.begin(), list.end());
    // In sorted order the files with a prefix follow right where the prefix itself would stand, so
    // looking at the first one settles it.
    const auto someFileStartsWith = [&](const std::string& prefix) {
        const auto file = files.lower_bound(prefix);
        return file != files.end() && file->starts_with(prefix);
    };
    for (const auto& [text, lead, where] : LiteralsInTheCode()) {
        // A text that is neither sound nor key counts as a path only if files lie under its first
        // folder. So "m3game/box/cage3" is checked, while a slash in some message is left alone. A
        // format string is checked up to its first brace: "m3game/box/cage{}" needs a file that
        // starts with "m3game/box/cage".
        const auto slash = text.find('/');
        bool exists = true;
        // A sound is named without folder or ending. The dot closes the name, so that "tap" is not
        // satisfied by "Audios/tapping.ogg".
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

TEST_F(Content, EveryLanguageHasEveryEnglishTextWithItsPlaceholders) {
    for (const std::string_view path : LanguageMgr::kTablePaths) {
        const auto table = LanguageMgr::ReadTable(path);
        ASSERT_TRUE(table) << path;
        for (const std::string& fault : FaultsOfTranslation(english, *table))
            ADD_FAILURE() << path << " " << fault;
    }
}

// Tries the comparison on small tables, with one fault for each key: a lost "{0}", "%d" turned
// into "%s", dropped tags, an empty text, an absent key and a surplus one. The second table moves
// "{0}" to the front, which is allowed.
TEST(ContentCheck, FindsWhatATranslationLacksOrChanges) {
    const LanguageMgr::Table english{{"day", "Day {0}"},
                                     {"lives", "%d lives"},
                                     {"warn", "<color=red>Careful!</color>"},
                                     {"ok", "OK"},
                                     {"play", "Play"}};
    const LanguageMgr::Table translation{
        {"day", "Tag"}, {"lives", "%s Leben"}, {"warn", "Vorsicht!"}, {"ok", ""}, {"old", "Alt"}};
    EXPECT_THAT(FaultsOfTranslation(english, translation),
                testing::UnorderedElementsAre(testing::HasSubstr("\"day\" does not keep"),
                                              testing::HasSubstr("\"lives\" does not keep"),
                                              testing::HasSubstr("\"warn\" does not keep"), "lacks \"ok\"",
                                              "lacks \"play\"", "has \"old\", which English has not"));
    EXPECT_THAT(FaultsOfTranslation(english, {{"day", "{0}. Tag"},
                                              {"lives", "%d Leben"},
                                              {"warn", "<color=red>Vorsicht!</color>"},
                                              {"ok", "OK"},
                                              {"play", "Spielen"}}),
                testing::IsEmpty());
}

// "GoodJob" and "video_image" are known because the code makes them, the four names passed in
// because templates do. "bg/gone" fails on its second part alone, and "nowhere" is no lookup,
// since `Translate(` stands before it.
TEST(ContentCheck, FindsALookupOfANodeThatNothingMakes) {
    const std::vector<Literal> code{
        {"lock", "    SetActive(panel->Find(", "a.cpp:1"},
        {"juduBg", "    SetActive(panel->Find(", "a.cpp:2"},
        {"bear/Text", "    GetNode().Get<Text>(", "a.cpp:3"},
        {"GoodJob", "    goodJob->name = ", "a.cpp:4"},
        {"GoodJob", "    Canvas().FindBelow(", "a.cpp:5"},
        {"video_image", "    root.AddChild(", "a.cpp:6"},
        {"bg/gone", "    Find(", "a.cpp:7"},
        {"nowhere", "    Translate(", "a.cpp:8"},
    };
    EXPECT_THAT(UnknownChildLookups(code, {"lock", "bear", "Text", "bg"}),
                testing::ElementsAre("a.cpp:2: no template has a node named \"juduBg\"",
                                     "a.cpp:7: no template has a node named \"gone\""));
}

TEST_F(Content, EveryPictureOfTheResourcesAndOfEveryRoomHasATwinOfTwiceItsPixels) {
    const auto check = [](Bundle& bundle, const std::string& where) {
        const std::vector<Sprite> pictures = bundle.SpritesUnder("");
        // Without this an empty bundle would pass, as the loop would have nothing to check.
        EXPECT_FALSE(pictures.empty()) << where;
        for (const Sprite& picture : pictures) {
            const glm::ivec2 size = PngSize(picture->readFile());
            // Two pictures without bytes would both measure 0 by 0 and so pass for twins.
            EXPECT_GT(size.x * size.y, 0) << where << ": " << picture->path;
            EXPECT_EQ(PngSize(picture->readDenseFile()), 2 * size) << where << ": " << picture->path;
        }
    };
    Resources& resources = App().GetResources();
    check(resources.Common(), "Resources");
    const fs::path rooms = kProject / "content/rooms";
    for (const auto& entry : fs::recursive_directory_iterator(rooms)) {
        const fs::path room = entry.path().lexically_relative(rooms).parent_path();
        // Any SVG marks its folder as a room to check, so a room with several is checked several
        // times. Folders whose path begins with an underscore are left out.
        if (entry.path().extension() == ".svg" && !room.string().starts_with('_')) {
            const auto bundle = resources.OpenBundle("/" + room.generic_string());
            ASSERT_TRUE(bundle) << room;
            check(*bundle, room.generic_string());
        }
    }
}

TEST_F(Content, EveryTextThatTheStoryTutorialsAndRoomsAskForIsInEnglish) {
    const std::vector<std::string> keys = KeysThatTheStoryTutorialsAndRoomsAskFor(App().GetResources());
    // One sample of each kind of key. The loop below sees only the keys that were found, so it
    // would not notice if a whole source gave none.
    EXPECT_THAT(keys, testing::Contains("dialog1_1"));
    EXPECT_THAT(keys, testing::Contains("guide level1_1"));
    EXPECT_THAT(keys, testing::Contains("guide start22"));
    EXPECT_THAT(keys, testing::Contains("room0_0"));
    EXPECT_THAT(keys, testing::Contains("step Sofa"));
    for (const std::string& key : keys)
        EXPECT_TRUE(english.contains(key)) << "missing text " << key;
}

}  // namespace
}  // namespace hearthside
