/*
 * Loads the key-to-text table of the player's language on the first lookup and answers lookups
 * from it. A successful load also switches the fonts and raises `ON_CHANGE_LANGUAGE`. `TextOr` is
 * for keys that may be absent, `Translate` for those that must exist, as it reports a missing one.
 */
#include "framework/language/LanguageMgr.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"

namespace hearthside {

std::optional<LanguageMgr::Table> LanguageMgr::ReadTable(std::string_view path) {
    const std::optional<std::string> text = App().GetResources().Common().FindText(path);
    // Parsing without exceptions turns missing or broken text into a value that is not an object,
    // so the check below covers both.
    const auto root = nlohmann::ordered_json::parse(text.value_or(""), nullptr, false);
    if (!root.is_object() || root.empty() || !root.front().is_object()) {
        ReportProblem("the language table {} is missing or malformed", path);
        return std::nullopt;
    }
    Table table;
    // The texts sit one level down, in the root's first member in file order, whatever its name.
    // Values that are not strings are skipped.
    for (const auto& [key, value] : root.front().items()) {
        if (value.is_string())
            table.emplace(key, value.get<std::string>());
    }
    return table;
}

std::optional<std::string> LanguageMgr::GetStringByKey(std::string_view key) {
    if (!m_languageDict)
        LoadLanguage();
    const auto found = m_languageDict->find(key);
    return found == m_languageDict->end() ? std::nullopt : std::optional(found->second);
}

void LanguageMgr::LoadLanguage() {
    // An empty table is set first, so a failed load leaves lookups that find nothing instead of
    // loading again at each one.
    m_languageDict.emplace();
    if (Prefs().GetInt("first_load_language") == 0) {
        Prefs().Set("first_load_language", 1);
        Single().languageId = static_cast<int>(App().GetHost().device.SystemLanguage());
        RequestSave();
    }
    const int id = Single().languageId;
    if (id < 0 || id >= std::ssize(kTablePaths))
        return;
    std::optional<Table> table = ReadTable(kTablePaths[id]);
    if (!table)
        return;
    Log("{}", table->size());
    m_languageDict = std::move(table);
    App().GetHost().fonts.SetLanguage(static_cast<Language>(id));
    // Raised last, so listeners that look up their texts find the new table and do not start
    // another load.
    Raise(EventType::ON_CHANGE_LANGUAGE);
}

std::string TextOr(std::string_view key, std::string_view fallback) {
    std::string text = LanguageMgr::Instance().GetStringByKey(key).value_or("");
    return text.empty() ? std::string(fallback) : text;
}

std::string Translate(std::string_view key, std::string_view argument) {
    return Translate(key, std::initializer_list<std::string_view>{argument});
}

std::string Translate(std::string_view key, std::initializer_list<std::string_view> arguments) {
    std::optional<std::string> text = LanguageMgr::Instance().GetStringByKey(key);
    if (!text) {
        ReportProblem("missing text \"{}\"", key);
        return std::string(key);
    }
    int index = 0;
    for (const std::string_view argument : arguments) {
        const std::string slot = fmt::format("{{{}}}", index++);
        // The search resumes behind the inserted argument, so an argument that itself contains
        // "{0}" cannot make this loop endless.
        for (auto at = text->find(slot); at != std::string::npos; at = text->find(slot, at + argument.size()))
            text->replace(at, slot.size(), argument);
    }
    return *text;
}

}  // namespace hearthside
