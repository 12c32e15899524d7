/*
 * Serves a database from a folder: a value set at "a/b" goes to "a/b.json", and reading "a" gives
 * an object with the key "b". A write is done before `SetRawJson` returns, and its failure is only
 * logged, while a read reports failure to its callback.
 */
#include "platform/standins/LocalDatabase.h"

#include "engine/Application.h"
#include "engine/core/Files.h"

namespace hearthside {

LocalDatabase::LocalDatabase()
    : StandIn("database"), m_folder(PathSetting("cloudFolder", App().Config().dataFolder / "cloud")) {}

void LocalDatabase::GetValue(const std::string& path, std::function<void(const Result<Json>&)> done) {
    Report("get", {{"path", path}});
    // The files are read when the answer runs, so it includes writes made before then.
    Answer([=, this] { done(ReadChildren(path)); });
}

Result<Json> LocalDatabase::ReadChildren(const std::string& path) const {
    if (Fails("read"))
        return Failure{"the database can't be reached"};
    Json children;
    std::error_code error;
    using Files = std::filesystem::directory_iterator;
    // An error turns the iterator into the end, so the loop stops and the check below it sees the
    // cause.
    for (Files file(m_folder / path, error); file != Files(); file.increment(error)) {
        if (file->path().extension() != ".json")
            continue;
        const Result<std::string> text = ReadFile(file->path());
        if (!text)
            return Failure{text.Reason()};
        // A damaged file is still a value, only not one that anybody can use.
        const Result<Json> value = ParseJson(*text);
        children[file->path().stem().string()] = value ? *value : Json(*text);
    }
    // A missing folder means that nothing was set there yet, which gives a null value and no
    // failure.
    if (error && error != std::errc::no_such_file_or_directory)
        return Failure{error.message()};
    return children;
}

void LocalDatabase::SetRawJson(const std::string& path, const std::string& json) {
    Report("set", {{"path", path}});
    if (Fails("write"))
        return;
    if (const Result<> written = WriteFileAtomically(m_folder / (path + ".json"), json); !written)
        LogError("{}", written.Reason());
}

}  // namespace hearthside
