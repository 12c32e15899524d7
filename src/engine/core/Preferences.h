#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

namespace hearthside {

/// Small values by key that outlive the process. The changes of a frame reach the file together. A change
/// that could not be written is kept, and written with the next save.
class Preferences {
public:
    using Value = std::variant<int, std::string>;

    /// A missing file counts as empty, and so does one that makes no sense, which is kept beside it as
    /// "preferences.json.unreadable" before the first write replaces it. One that can't be read is never
    /// written over: see `ReadFailure`.
    explicit Preferences(std::filesystem::path file);

    bool Has(std::string_view key) const { return m_values.contains(key); }
    std::optional<Value> Find(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key) const;
    void Set(std::string_view key, Value value);

    /// Writes the file, atomically, if anything has changed, unless a write has failed since the last one
    /// that succeeded: then the changes wait for `FlushNow`.
    void Flush();
    /// Writes the file now if anything has changed, whatever happened before.
    Result<> FlushNow();
    /// The keys whose changes are not in the file yet.
    std::vector<std::string> UnwrittenKeys() const { return {m_changed.begin(), m_changed.end()}; }
    /// Why the file could not be read, when it couldn't.
    const std::optional<std::string>& ReadFailure() const { return m_readFailure; }
    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
    std::map<std::string, Value, std::less<>> m_values;
    std::set<std::string, std::less<>> m_changed;
    std::optional<std::string> m_readFailure;
    bool m_isDamaged = false;
    bool m_hasFailed = false;
};

}  // namespace hearthside
