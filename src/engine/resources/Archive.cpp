/*
 * Reads folders and zip files through PhysicsFS, giving each source a mount point of its own so
 * that equal paths in two archives don't meet. Open shares one Archive per source while someone
 * holds it, and the destructor unmounts it. Read, Has and List all turn their paths into mounted
 * ones through MountedPath.
 */
#include "engine/resources/Archive.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <physfs.h>

#include "engine/resources/StoredName.h"

namespace hearthside {
namespace {

constexpr PHYSFS_sint64 kLargestFile = 256 << 20;

PHYSFS_FileType TypeOf(const std::string& mountedPath) {
    PHYSFS_Stat status{};
    // A path that can't be examined counts as neither file nor folder, so Has gives false for it.
    return PHYSFS_stat(mountedPath.c_str(), &status) ? status.filetype : PHYSFS_FILETYPE_OTHER;
}

}  // namespace

std::shared_ptr<const Archive> Archive::Open(const std::filesystem::path& path) {
    // The library has one table of mounts for the process, and mounts each source only once.
    static std::map<std::string, std::weak_ptr<const Archive>> mounted;
    static int mountCount = 0;
    if (!PHYSFS_isInit() && !PHYSFS_init(nullptr))
        return nullptr;

    std::erase_if(mounted, [](const auto& entry) { return entry.second.expired(); });
    const std::string source = std::filesystem::absolute(path).lexically_normal();
    // The lookup adds an empty entry for a new source. If mounting then fails, the entry counts as
    // expired and the next call erases it.
    if (auto open = mounted[source].lock())
        return open;
    // Numbers aren't reused: the second mount's "a.png" is "2/a.png", even after the first is
    // gone.
    const std::string mountPoint = std::to_string(++mountCount);
    if (!PHYSFS_mount(source.c_str(), mountPoint.c_str(), 1))
        return nullptr;
    auto archive = std::make_shared<const Archive>(source, mountPoint);
    mounted[source] = archive;
    return archive;
}

Archive::Archive(std::string source, std::string mountPoint)
    : m_source(std::move(source)), m_mountPoint(std::move(mountPoint)) {}

Archive::~Archive() {
    PHYSFS_unmount(m_source.c_str());
}

std::string Archive::MountedPath(std::string_view path) const {
    // A file that was put there by hand may bear the name that the game asks for.
    std::string stored = fmt::format("{}/{}", m_mountPoint, StoredName(path));
    // The given name is used only when it exists and the stored one doesn't. When neither exists,
    // the stored path is returned and the caller's own call fails.
    if (std::string given = fmt::format("{}/{}", m_mountPoint, path);
        given != stored && !PHYSFS_exists(stored.c_str()) && PHYSFS_exists(given.c_str()))
        return given;
    return stored;
}

std::optional<std::string> Archive::Read(std::string_view path) const {
    const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(PHYSFS_openRead(MountedPath(path).c_str()),
                                                                   PHYSFS_close);
    // A file that didn't open gets -1, so one test rejects it along with an unknown length and
    // anything over 268,435,456 bytes.
    const PHYSFS_sint64 length = file ? PHYSFS_fileLength(file.get()) : -1;
    if (length < 0 || length > kLargestFile)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    // A short read counts as a failure, so callers never get a truncated file.
    if (PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) != length)
        return std::nullopt;
    return bytes;
}

bool Archive::Has(std::string_view path) const {
    return TypeOf(MountedPath(path)) == PHYSFS_FILETYPE_REGULAR;
}

std::vector<std::string> Archive::List(std::string_view folder) const {
    const std::unique_ptr<char*, void (*)(void*)> names(PHYSFS_enumerateFiles(MountedPath(folder).c_str()),
                                                        PHYSFS_freeList);
    std::vector<std::string> paths;
    for (char** name = names.get(); name && *name; ++name) {
        const std::string entry = ResourceName(*name);
        const std::string path = folder.empty() ? entry : fmt::format("{}/{}", folder, entry);
        // Folders are replaced by what they contain, so an empty one leaves no trace.
        if (TypeOf(MountedPath(path)) == PHYSFS_FILETYPE_DIRECTORY)
            std::ranges::move(List(path), std::back_inserter(paths));
        else
            paths.push_back(path);
    }
    // Sorting the joined paths matters: "a.png" comes before "a/b.png", since '.' is less than
    // '/'.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace hearthside
