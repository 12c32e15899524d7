#include "engine/core/Preferences.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/records/Json.h"

namespace hearthside {

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)) {
    const Result<std::string> text = ReadFile(m_file);
    if (!text)
        return;
    const auto stored = Json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        LogError("{} is not readable; starting without preferences", m_file.string());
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
    const int* number = found == m_values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

std::string Preferences::GetString(std::string_view key) const {
    const auto found = m_values.find(key);
    const std::string* text = found == m_values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : "";
}

void Preferences::Set(std::string_view key, Value value) {
    m_hasChanged |= Find(key) != value;
    m_values[std::string(key)] = std::move(value);
}

void Preferences::Flush() {
    if (!std::exchange(m_hasChanged, false))
        return;
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : m_values)
        stored[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    const std::string text = stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (const Result<> written = WriteFileAtomically(m_file, text); !written)
        LogError("{}", written.Reason());
}

}  // namespace hearthside
