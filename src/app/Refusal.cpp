/*
 * Puts a refusal into the player's words and hands it to the device to show, while the returned
 * failure keeps the log's reason. The sentence is looked up by key in the player's language, then
 * in English, and the reason itself stands in if neither table has it. Numbered slots are filled
 * last, whichever text was chosen.
 */
#include "app/Refusal.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveManager.h"

namespace hearthside {
namespace {

// A save that is absent, can't be loaded or holds an id outside the table list leaves the choice
// to the system's language.
Language PlayerLanguage(Device& device, const std::filesystem::path& dataFolder) {
    const std::filesystem::path saved = dataFolder.string() + std::string(SaveManager::savePath);
    std::error_code error;
    if (std::filesystem::exists(saved, error)) {
        if (const Result<SaveData> save = SaveFile(saved).Load(device.Now())) {
            const int id = save->singleData.languageId;
            if (id >= 0 && id < std::ssize(LanguageMgr::kTablePaths))
                return static_cast<Language>(id);
        }
    }
    return device.SystemLanguage();
}

/// Straight from the baked table, since no game is running to read it through.
std::optional<std::string> TextOf(const std::filesystem::path& contentFolder, Language language,
                                  std::string_view key) {
    const std::string_view table = LanguageMgr::kTablePaths[static_cast<std::size_t>(language)];
    const Result<std::string> text = ReadFile(contentFolder / "Resources" / fmt::format("{}.json", table));
    // With exceptions off, bad JSON gives a discarded value. An unreadable file is parsed as empty
    // text, so both end at the object check below.
    const auto root = nlohmann::json::parse(text ? *text : "", nullptr, false);
    if (!root.is_object() || root.empty() || !root.front().is_object())
        return std::nullopt;
    const auto found = root.front().find(key);
    if (found == root.front().end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

}  // namespace

Failure Refusal::Show(Device& device, const std::filesystem::path& contentFolder,
                      const std::filesystem::path& dataFolder) const {
    std::optional<std::string> sentence;
    if (!key.empty()) {
        sentence = TextOf(contentFolder, PlayerLanguage(device, dataFolder), key);
        if (!sentence)
            sentence = TextOf(contentFolder, Language::English, key);
    }
    std::string text = sentence.value_or(reason);
    for (std::size_t number = 0; number < words.size(); ++number) {
        // Doubled braces print as single ones, so number 0 makes "{0}".
        const std::string slot = fmt::format("{{{}}}", number);
        // The search goes on after the inserted word, so a word that itself contains "{0}" can't
        // be replaced endlessly.
        for (auto at = text.find(slot); at != std::string::npos;
             at = text.find(slot, at + words[number].size()))
            text.replace(at, slot.size(), words[number]);
    }
    device.ShowRefusal("Hearthside", text);
    return {reason};
}

}  // namespace hearthside
