#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/host/Host.h"

namespace hearthside {

/// Why the game won't start, told where a player started from a desktop entry sees it: in a message box,
/// in their language, as well as in the log's words on the standard error stream.
struct Refusal {
    /// Of the player's sentence among the texts; empty to show `reason` as it is.
    std::string key;
    /// What fills the sentence's "{0}", "{1}" and so on.
    std::vector<std::string> words;
    /// For the log.
    std::string reason;

    /// Shows the box, and returns the failure that a start gives back. The language is the one the save in
    /// `dataFolder` chose, else the system's; it reads nothing else there and writes nothing.
    Failure Show(Device& device, const std::filesystem::path& contentFolder,
                 const std::filesystem::path& dataFolder) const;
};

}  // namespace hearthside
