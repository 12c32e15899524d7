/*
 * Merges the JSON files of each language folder into one table of texts, which is placed under the
 * name that tables.json gives for that folder.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/Expression.h"
#include "bake/Steps.h"

namespace bake {
namespace {

using Json = nlohmann::json;

// Turns a parser error into a SourceError that names the file.
Json ReadObject(const fs::path& file) {
    try {
        return Json::parse(ReadFile(file));
    } catch (const Json::exception& error) {
        throw SourceError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

void BakeLanguages(Oven& oven, const fs::path& content) {
    const fs::path languages = content / "languages";
    const Json tables = ReadObject(languages / "tables.json");
    for (const auto& [folder, tableName] : tables.items()) {
        Json texts = Json::object();
        for (const fs::path& file : FilesUnder(languages / folder, ".json")) {
            const Json area = ReadObject(file);
            for (const auto& [key, text] : area.items()) {
                // A folder's files share one set of keys, so a key in two files is a fault rather
                // than a matter of file order.
                if (!texts.emplace(key, text).second)
                    throw SourceError(fmt::format("{}: the key \"{}\" is given twice", file.string(), key));
            }
        }
        oven.Place(fmt::format("Resources/data/{}.json", tableName.get<std::string>()),
                   oven.OrderBytes(Json{{"texts", texts}}.dump(1)));
    }
}

}  // namespace bake
