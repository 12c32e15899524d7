/*
 * Turns typed text into level numbers and moves levels between memory and the editor's own files.
 * Writing checks the level before touching the disk; reading limits the size, loads the text and
 * then parses it. Failures come back as a reason in the result, and no state is kept between
 * calls.
 */
#include "editor/LevelFiles.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "framework/level/LevelCheck.h"
#include "framework/level/LevelFile.h"

namespace hearthside {
namespace {

/// A hundred times the largest level that a board can hold.
constexpr std::uintmax_t kMaxFileSize = 1 << 20;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // A first non-blank exists here, so the search for the last one cannot fail. For " 12\n" first
    // is 1 and the last is 2, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

std::filesystem::path EditorLevelFile(int number) {
    return App().Config().appDataFolder / "Resources" / (LevelPath(number) + ".txt");
}

std::optional<int> ReadWholeNumber(std::string_view text) {
    return ParseNumber<int>(Trimmed(text));
}

std::optional<int> ReadLevelNumber(std::string_view text) {
    const std::optional<int> number = ReadWholeNumber(text);
    // A parsed 0 or negative number becomes no number, so callers need only test for presence.
    return number && *number >= 1 ? number : std::nullopt;
}

Result<> WriteLevelFile(int number, const MapData& map) {
    if (Result<> checked = CheckLevel(map); !checked)
        return checked;
    return WriteFileAtomically(EditorLevelFile(number), LevelFileText(map));
}

bool HasLevelFile(int number) {
    std::error_code error;
    // With the error code overload a failed query gives false instead of throwing.
    return std::filesystem::is_regular_file(EditorLevelFile(number), error);
}

Result<MapData> ReadLevelFile(int number) {
    const std::filesystem::path file = EditorLevelFile(number);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return Failure{fmt::format("{}: {}", file.string(), error.message())};
    // Tested before the read, so an oversized file never fills memory; exactly 1048576 bytes still
    // passes.
    if (size > kMaxFileSize)
        return Failure{fmt::format("the file has {} bytes, far more than a level needs", size)};
    const Result<std::string> text = ReadFile(file);
    if (!text)
        return Failure{text.Reason()};
    return ParseLevel(*text);
}

Result<> CheckPlayable(int number) {
    const Result<MapData> map = LoadLevel(number);
    return map ? Result<>() : Failure{map.Reason()};
}

}  // namespace hearthside
