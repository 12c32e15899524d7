#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace hearthside {

/// Small values by key that outlive the process. The changes of a frame reach the file together.
class Preferences {
public:
    using Value = std::variant<int, std::string>;

    /// A file that is missing or unreadable counts as empty.
    explicit Preferences(std::filesystem::path file);

    bool Has(std::string_view key) const { return m_values.contains(key); }
    std::optional<Value> Find(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key) const;
    void Set(std::string_view key, Value value);

    /// Writes the file, atomically, if anything has changed.
    void Flush();

private:
    std::filesystem::path m_file;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_hasChanged = false;
};

}  // namespace hearthside
