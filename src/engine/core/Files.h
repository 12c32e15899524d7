#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace hearthside {

Result<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file, making its folder if need be. Whatever fails, and whenever the process or the
/// machine stops, the file holds either all of its old bytes or all of the new.
Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace hearthside
