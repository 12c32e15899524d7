#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hearthside {

/// A folder or a zip file, read by relative paths that cannot leave it. Any thread may read. A path is
/// looked for under its stored name, and then as it is.
class Archive {
public:
    /// Null when it is missing or damaged.
    static std::shared_ptr<const Archive> Open(const std::filesystem::path& path);

    Archive(std::string source, std::string mountPoint);
    Archive(const Archive&) = delete;
    ~Archive();

    std::optional<std::string> Read(std::string_view path) const;
    bool Has(std::string_view path) const;
    /// The paths of all the files under a folder, in order.
    std::vector<std::string> List(std::string_view folder = {}) const;

private:
    std::string MountedPath(std::string_view path) const;

    std::string m_source;
    std::string m_mountPoint;
};

}  // namespace hearthside
