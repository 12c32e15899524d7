/*
 * Appends each report to a file as one line of JSON, and emits it to listeners even when the file
 * was left alone.
 */
#include "platform/standins/ReportLog.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/core/Files.h"

namespace hearthside {
namespace {

constexpr std::streamoff kLargestFile = 512 * 1024;

}  // namespace

void ReportLog::Add(std::string_view service, std::string_view name, const Json& data) {
    const std::filesystem::path path = App().Config().dataFolder / "reports.jsonl";
    const std::string line =
        JsonText({{"time", Now().Text()}, {"service", service}, {"name", name}, {"data", data}}) + '\n';
    if (LeavesRoomForRecords(path, line.size())) {
        std::ofstream file(path, std::ios::app);
        file << line << std::flush;
        // The size is checked after writing, so the last line may pass the limit. A file that
        // didn't open gives -1 and isn't renamed.
        if (file.tellp() > kLargestFile) {
            std::error_code ignored;
            std::filesystem::rename(path, path.string() + ".old", ignored);
        }
    }
    added.Emit(service, name, data);
}

}  // namespace hearthside
