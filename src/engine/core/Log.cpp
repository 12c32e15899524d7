/*
 * Appends lines to a capped log file and keeps a list of distinct problems. The free functions
 * pass their text to the one registered Journal, and AddProblem goes through Write, so a problem
 * lands in both the file and the list. Write rotates and reopens the file as needed, then leaves
 * the bytes to Append, which closes the file on failure so that the next line tries a new one.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace hearthside {
namespace {

constexpr std::uintmax_t kLargestFile = 512 * 1024;

// Set by the constructor and cleared by the destructor, so one journal should live at a time.
// Without one, lines and problems are dropped.
Journal* openJournal = nullptr;

}  // namespace

Journal::Journal(std::filesystem::path file) : m_path(std::move(file)) {
    Open();
    openJournal = this;
}

Journal::~Journal() {
    openJournal = nullptr;
    if (m_file >= 0)
        close(m_file);
}

void Journal::Open() {
    if (m_file >= 0)
        close(m_file);
    m_file = open(m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    std::error_code error;
    // What earlier runs wrote counts toward the cap.
    const std::uintmax_t size = std::filesystem::file_size(m_path, error);
    m_size = error ? 0 : size;
}

bool Journal::Append(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = m_file < 0 ? -1 : write(m_file, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (m_file >= 0)
                close(m_file);
            m_file = -1;
            return false;
        }
        m_size += static_cast<std::uintmax_t>(written);
        // Noted after each partial write, so that a line cut off by a failure is known to lack its
        // end.
        m_endsMidLine = text[static_cast<std::size_t>(written) - 1] != '\n';
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void Journal::Write(LogLevel level, std::string_view line) {
    // Checked before the line is added, so the file may pass the cap by its last write.
    if (m_size > kLargestFile) {
        std::error_code ignored;
        std::filesystem::rename(m_path, m_path.string() + ".old", ignored);
        if (m_file >= 0)
            close(m_file);
        m_file = -1;
    }
    if (m_file < 0)
        Open();
    static constexpr std::array kPrefixes{"", "warning: ", "error: "};
    std::string text = fmt::format("{}{}\n", kPrefixes[static_cast<std::size_t>(level)], line);
    // Errors are few, and say what the player needs to know of the disk.
    if (level != LogLevel::Error && !LeavesRoomForRecords(m_path, text.size())) {
        ++m_linesLeftOut;
        return;
    }
    if (m_linesLeftOut > 0)
        text.insert(0, fmt::format("warning: lines of the log are missing here ({})\n", m_linesLeftOut));
    // Inserted last and so written first: it ends the broken line before the note on missing lines
    // begins.
    if (m_endsMidLine)
        text.insert(0, "\n");
    if (Append(text)) {
        m_linesLeftOut = 0;
        return;
    }
    ++m_linesLeftOut;
    // What the player may lose must be said somewhere.
    if (level == LogLevel::Error)
        fmt::print(stderr, "{}", text);
}

void Journal::AddProblem(std::string problem) {
    // The same text is logged and listed once, until ClearProblems forgets it.
    if (std::ranges::find(m_problems, problem) != m_problems.end())
        return;
    Write(LogLevel::Error, problem);
    m_problems.push_back(std::move(problem));
}

void Journal::ClearProblems() {
    m_problems.clear();
}

void WriteLog(LogLevel level, std::string_view line) {
    if (openJournal)
        openJournal->Write(level, line);
}

void WriteProblem(std::string problem) {
    if (openJournal)
        openJournal->AddProblem(std::move(problem));
}

}  // namespace hearthside
