/*
 * Reads and writes whole files, lists folders, and parses XML sources that can name the line of a
 * fault. A Source keeps its text beside the parsed document, because pugixml gives places as byte
 * offsets and Where counts lines in the text to turn them into numbers. Failures to read, write or
 * parse are thrown as SourceError.
 */
#include "bake/Source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "bake/Expression.h"

namespace bake {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw SourceError(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed before the test, so that a full disk shows here; the destructor would swallow the
    // error.
    if (!(file << bytes << std::flush))
        throw SourceError(fmt::format("{}: cannot be written", path.string()));
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    // The iterator's order is unspecified; sorting makes it the same on every run.
    std::ranges::sort(files);
    return files;
}

bool IsLibrary(const fs::path& relativePath) {
    return std::any_of(relativePath.begin(), relativePath.end(),
                       [](const fs::path& step) { return step.string().starts_with('_'); });
}

Source::Source(fs::path path) : m_path(std::move(path)), m_text(ReadFile(m_path)) {
    if (const auto result = m_document.load_buffer(m_text.data(), m_text.size()); !result)
        throw SourceError(fmt::format("{}: {}", Where(result.offset), result.description()));
}

std::string Source::Where(std::ptrdiff_t offset) const {
    const auto end = m_text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(m_text));
    return fmt::format("{}:{}", m_path.string(), 1 + std::count(m_text.begin(), end, '\n'));
}

}  // namespace bake
