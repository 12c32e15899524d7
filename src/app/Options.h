#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

namespace hearthside {

/// What the command line can say.
struct Options {
    enum class Program { Game, Playtest };

    /// Gives nothing when it has already answered `--help` or `--version`.
    static Result<std::optional<Options>> Parse(Program program, std::span<const char* const> arguments);

    /// Empty for the program's default.
    std::filesystem::path dataFolder;
    /// Empty for a folder inside the data folder.
    std::filesystem::path appDataFolder;
    glm::ivec2 size{1280, 720};
    /// These override the content's settings.json.
    std::map<std::string, std::string> settings;
    bool isDev = false;
    bool opensEditor = false;

    /// Only a playtest chooses these: the game draws its seed, and reads the machine's clock.
    std::uint64_t seed = 1;
    DateTime now = DateTime::Of(2024, 3, 7, 9, 5, 1);
};

/// A program's `main`: parses the command line, calls `run`, and turns a failure, returned or thrown, into
/// one line on the standard error stream and an exit status.
int RunProgram(Options::Program program, std::span<const char* const> arguments, Result<> (*run)(Options));

}  // namespace hearthside
