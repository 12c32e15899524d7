#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Registry.h"

namespace hearthside {

/// The texts of the player's language, by key.
class LanguageMgr : public BaseSingleton<LanguageMgr> {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// The tables' resource paths, by language id.
    static constexpr std::array<std::string_view, 8> kTablePaths{"data/英语", "data/日本语",  "data/中文繁体",
                                                                 "data/韩语", "data/西班牙",  "data/德国",
                                                                 "data/法语", "data/中文简体"};

    static std::optional<Table> ReadTable(std::string_view path);

    std::optional<std::string> GetStringByKey(std::string_view key);
    /// Builds the table of the saved language, which on the first run is the system's.
    void LoadLanguage();

private:
    std::optional<Table> m_languageDict;
};

/// The text of a key, or `fallback` when the table has none or an empty one.
std::string TextOr(std::string_view key, std::string_view fallback);

/// The text of a key that must exist, with each "{0}" in it replaced by `argument`.
std::string Translate(std::string_view key, std::string_view argument = {});
/// The same with "{0}", "{1}"... replaced by the arguments in turn.
std::string Translate(std::string_view key, std::initializer_list<std::string_view> arguments);

}  // namespace hearthside
