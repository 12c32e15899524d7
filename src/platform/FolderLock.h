#pragma once

#include <cstdio>
#include <filesystem>

#include "engine/core/Result.h"
#include "platform/Sdl.h"

namespace hearthside {

/// Keeps a second game out of a data folder, where the two would overwrite each other's saves. The
/// system lets go of it when the process ends, however that happens.
class FolderLock {
public:
    /// Makes the folder if need be. Fails when it can't be written or is taken.
    static Result<FolderLock> Take(const std::filesystem::path& folder);

private:
    Handle<std::FILE, std::fclose> m_file;
};

}  // namespace hearthside
