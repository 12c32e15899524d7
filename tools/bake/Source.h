#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, const std::string& bytes);

/// The files under `folder`, in order of name; with an `extension`, only those that have it.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension = {});

/// Whether a file only serves others: its name, or that of a folder on its way, starts with "_".
bool IsLibrary(const fs::path& relativePath);

/// A parsed XML source that can say where its elements came from.
class Source {
public:
    explicit Source(fs::path path);

    pugi::xml_node Root() const { return m_document.document_element(); }
    /// "file:line" of an element.
    std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }

private:
    std::string Where(std::ptrdiff_t offset) const;

    fs::path m_path;
    std::string m_text;
    pugi::xml_document m_document;
};

}  // namespace bake
