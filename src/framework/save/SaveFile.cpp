#include "framework/save/SaveFile.h"

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/records/Binary.h"
#include "framework/save/SaveRepair.h"

namespace hearthside {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLibrary = "Hearthside, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
/// Some five hundred times the save of a finished game.
constexpr std::uintmax_t kMaxFileSize = 16 << 20;

}  // namespace

Result<SaveData> SaveFile::Load(DateTime now) {
    Result<SaveData> save = Read(now);
    m_isUnreadable = !save;
    return save;
}

Result<> SaveFile::Write(const SaveData& save) {
    if (m_isUnreadable) {
        if (Result<> kept = SetAside(); !kept)
            return kept;
        m_isUnreadable = false;
    }
    return WriteFileAtomically(m_path, ToBinary(save, kLibrary));
}

Result<SaveData> SaveFile::Read(DateTime now) const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(m_path, error);
    if (error == std::errc::no_such_file_or_directory)
        return SaveData::FirstRun(now);
    if (error || size > kMaxFileSize)
        return Failure{
            fmt::format("{}: {}", m_path.string(), error ? error.message() : "too large for a save")};

    const Result<std::string> bytes = ReadFile(m_path);
    if (!bytes)
        return Failure{bytes.Reason()};
    Result<SaveData> save = FromBinary(*bytes, SaveData::FirstRun(now));
    if (!save)
        return Failure{fmt::format("{}: {}", m_path.string(), save.Reason())};
    Repair(*save);
    return save;
}

Result<> SaveFile::SetAside() const {
    std::error_code error;
    fs::path kept = m_path.string() + ".unreadable";
    for (int number = 2; fs::exists(kept, error); ++number)
        kept = fmt::format("{}.unreadable{}", m_path.string(), number);
    fs::rename(m_path, kept, error);
    if (error && error != std::errc::no_such_file_or_directory)
        return Failure{fmt::format("{}: {}", kept.string(), error.message())};
    return {};
}

}  // namespace hearthside
