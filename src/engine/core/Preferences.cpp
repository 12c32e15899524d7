/*
 * Loads a JSON object into memory once, answers lookups from there, and writes the whole map back
 * when a key has changed. `Set` collects the changed keys, and they are forgotten only after a
 * successful write. Three flags steer the writing: an unreadable file blocks it, a damaged one
 * must first be moved aside, and an earlier failure silences `Flush` until `FlushNow` succeeds.
 */
#include "engine/core/Preferences.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/records/Json.h"

namespace hearthside {

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) {
    const Result<std::optional<std::string>> text = ReadFileIfThere(m_file);
    if (!text) {
        LogError("{}", text.Reason());
        m_readFailure = text.Reason();
        return;
    }
    if (!*text)
        return;
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below just as a valid array would.
    const auto stored = Json::parse(**text, nullptr, false);
    if (!stored.is_object()) {
        LogError("{} makes no sense; starting without preferences, and keeping it aside", m_file.string());
        m_isDamaged = true;
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (const std::optional<int> number = ReadInteger<int>(value))
            m_values[key] = *number;
        else if (value.is_string())
            m_values[key] = value.get<std::string>();
    }
}

std::optional<Preferences::Value> Preferences::Find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = m_values.find(key);
    // A value of the other type counts as missing: the string "5" gives the fallback, not 5.
    const int* number = found == m_values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

std::string Preferences::GetString(std::string_view key) const {
    const auto found = m_values.find(key);
    const std::string* text = found == m_values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : "";
}

void Preferences::Set(std::string_view key, Value value) {
    // A missing key differs from any value, so it counts as a change. Going from 1 to 2 and back
    // to 1 before a save still leaves the key marked.
    if (Find(key) != value)
        m_changed.emplace(key);
    m_values[std::string(key)] = std::move(value);
}

void Preferences::Flush() {
    if (!m_hasFailed)
        std::ignore = FlushNow();
}

Result<> Preferences::FlushNow() {
    if (m_changed.empty())
        return {};
    if (m_readFailure)
        return Failure{fmt::format("{}: not written over, since it could not be read", m_file.string())};
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : m_values)
        stored[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    // Without the `replace` handler, a string with invalid UTF-8 would make `dump` throw.
    const std::string text = stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    Result<> written = m_isDamaged ? KeepAside(m_file) : Result<>();
    if (written) {
        // Cleared before the write, so that a retry after a failed write doesn't move the file
        // aside a second time.
        m_isDamaged = false;
        written = WriteFileAtomically(m_file, text);
    }
    if (!written) {
        // Logs the first failure of a row; later ones are still returned to the caller.
        if (!std::exchange(m_hasFailed, true))
            LogError("{}", written.Reason());
        return written;
    }
    m_changed.clear();
    m_hasFailed = false;
    return {};
}

}  // namespace hearthside
