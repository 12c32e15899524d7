/*
 * Reads and writes the save, keeping two flags from the last load that decide what a later write
 * may do. A file that could not be read blocks writing, while one that is too large or does not
 * decode is first set aside. Decoded records pass through `Repair` before anyone sees them.
 */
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
    m_isDamaged = false;
    m_couldNotRead = false;
    return Read(now);
}

Result<> SaveFile::Write(const SaveData& save) {
    if (m_couldNotRead)
        return Failure{fmt::format("{}: not written over, since it could not be read", m_path.string())};
    if (m_isDamaged) {
        if (Result<> kept = KeepAside(m_path); !kept)
            return kept;
        // Cleared only once the old bytes are set aside, so a failed `KeepAside` is tried again
        // before the next write.
        m_isDamaged = false;
    }
    return WriteFileAtomically(m_path, ToBinary(save, kLibrary));
}

Result<SaveData> SaveFile::Read(DateTime now) {
    std::error_code error;
    // An error here, such as that of a missing file, is passed over; the read below decides what
    // it means.
    if (const std::uintmax_t size = fs::file_size(m_path, error); !error && size > kMaxFileSize) {
        m_isDamaged = true;
        return Failure{fmt::format("{}: too large for a save", m_path.string())};
    }
    const Result<std::optional<std::string>> bytes = ReadFileIfThere(m_path);
    if (!bytes) {
        m_couldNotRead = true;
        return Failure{bytes.Reason()};
    }
    // An empty optional means that there is no file, which is no failure.
    if (!*bytes)
        return SaveData::FirstRun(now);
    Result<SaveData> save = FromBinary(**bytes, SaveData::FirstRun(now));
    if (!save) {
        m_isDamaged = true;
        return Failure{fmt::format("{}: {}", m_path.string(), save.Reason())};
    }
    Repair(*save);
    return save;
}

}  // namespace hearthside
