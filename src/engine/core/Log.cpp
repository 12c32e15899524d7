#include "engine/core/Log.h"

#include <algorithm>
#include <array>

namespace hearthside {
namespace {

constexpr std::uintmax_t kLargestFile = 512 * 1024;

Journal* openJournal = nullptr;

}  // namespace

Journal::Journal(std::filesystem::path file) : m_path(std::move(file)), m_file(m_path, std::ios::app) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_path, error);
    m_size = error ? 0 : size;
    openJournal = this;
}

Journal::~Journal() {
    openJournal = nullptr;
}

void Journal::Write(LogLevel level, std::string_view line) {
    if (m_size > kLargestFile) {
        std::error_code ignored;
        std::filesystem::rename(m_path, m_path.string() + ".old", ignored);
        m_file = std::ofstream(m_path);
        m_size = 0;
    }
    static constexpr std::array kPrefixes{"", "warning: ", "error: "};
    const std::string text = fmt::format("{}{}\n", kPrefixes[static_cast<std::size_t>(level)], line);
    m_file << text << std::flush;
    m_size += text.size();
}

void Journal::AddProblem(std::string problem) {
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
