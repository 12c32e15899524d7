#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace hearthside {

enum class LogLevel { Information, Warning, Error };

/// The running application's log file, and its list of problems. The file is capped: when it is
/// full it becomes the one older copy, and a new one starts. A line that can't be written, or that would
/// take the room kept for the player's records, is left out, but for an error, which then goes to the
/// standard error stream; the file is opened again for the next line.
class Journal {
public:
    /// Takes the lines of `Log` and `ReportProblem` for as long as it lives.
    explicit Journal(std::filesystem::path file);
    Journal(const Journal&) = delete;
    ~Journal();

    void Write(LogLevel level, std::string_view line);
    void AddProblem(std::string problem);
    const std::vector<std::string>& Problems() const { return m_problems; }
    void ClearProblems();

private:
    void Open();
    bool Append(std::string_view text);

    std::filesystem::path m_path;
    int m_file = -1;
    std::uintmax_t m_size = 0;
    int m_linesLeftOut = 0;
    bool m_endsMidLine = false;
    std::vector<std::string> m_problems;
};

void WriteLog(LogLevel level, std::string_view line);
void WriteProblem(std::string problem);

template <class... Arguments>
void Log(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteLog(LogLevel::Information, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void LogError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Logs, once, a fault of the game's own code or content. A healthy run has none, and tests check it.
template <class... Arguments>
void ReportProblem(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteProblem(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Runs a callback of the game. One that breaks off, as on a dead reference, is a problem and no crash.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        WriteProblem(error.what());
    }
}

}  // namespace hearthside
