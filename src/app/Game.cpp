#include "app/Game.h"

#include <nlohmann/json.hpp>

#include "app/Refusal.h"
#include "app/StartScene.h"
#include "engine/core/Files.h"
#include "engine/records/Json.h"
#include "framework/save/SaveManager.h"
#include "platform/standins/StandIns.h"
#include "platform/video/SdlFonts.h"

namespace hearthside {
namespace {

/// The shipped settings under those of the command line. A value that isn't a text stays in its JSON form.
Result<> ReadSettings(const Options& options, AppConfig& config) {
    const std::filesystem::path file = config.contentFolder / "settings.json";
    const Result<std::string> text = ReadFile(file);
    const Result<Json> shipped = text ? ParseJson(*text) : Failure{text.Reason()};
    if (!shipped)
        return Failure{
            fmt::format("the game's content is missing or damaged: {}: {}", file.string(), shipped.Reason())};
    for (const auto& [key, value] : shipped->items())
        config.settings[key] = value.is_string() ? value.get<std::string>() : JsonText(value);
    for (const auto& [key, value] : options.settings)
        config.settings[key] = value;
    return {};
}

/// What writers that were stopped half-way left behind. Only the game that holds the folder writes there.
void RemoveLeftoverWrites(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".tmp")
            std::filesystem::remove(entry.path(), error);
    }
}

/// The player's sentence about a file of theirs that could not be read, from the log's "FILE: WHY".
Refusal Unreadable(const std::filesystem::path& file, const std::string& reason) {
    const std::string prefix = file.string() + ": ";
    const std::string why = reason.starts_with(prefix) ? reason.substr(prefix.size()) : reason;
    return {.key = "start_cannot_read", .words = {file.string(), why}, .reason = reason};
}

/// Reads what the player has kept, once a game holds the folder. A file that is there and can't be read
/// is no reason to start afresh, which would write over it: the start stops instead.
std::optional<Refusal> ReadPlayerRecords(const AppConfig& config) {
    if (const auto& failure = Prefs().ReadFailure())
        return Unreadable(Prefs().File(), *failure);
    SaveManager::Instance().LoadGameData();
    if (const auto failure = SaveManager::Instance().ReadFailure())
        return Unreadable(config.dataFolder.string() + std::string(SaveManager::savePath), *failure);
    return std::nullopt;
}

}  // namespace

Result<std::unique_ptr<Game>> Game::Start(const Host& host, const Options& options) {
    AppConfig config{.contentFolder = ContentFolder(),
                     .dataFolder = options.dataFolder,
                     .appDataFolder = options.appDataFolder.empty() ? options.dataFolder / "app-data"
                                                                    : options.appDataFolder,
                     .windowSize = options.size,
                     .seed = options.seed,
                     .isDev = options.isDev};
    const auto refuse = [&](const Refusal& refusal) {
        return refusal.Show(host.device, config.contentFolder, config.dataFolder);
    };
    for (const Result<>& check : {SdlFonts::Check(), ReadSettings(options, config)}) {
        if (!check)
            return refuse({.reason = check.Reason()});
    }
    auto lock = FolderLock::Take(config.dataFolder);
    if (const auto* refused = std::get_if<FolderLock::Refused>(&lock)) {
        const std::string folder = config.dataFolder.string();
        return refuse(refused->kind == FolderLock::Refusal::InUse
                          ? Refusal{"start_in_use", {folder}, refused->reason}
                          : Refusal{"start_cannot_write", {folder, refused->cause}, refused->reason});
    }
    auto game = std::make_unique<Game>(host, config, std::move(std::get<FolderLock>(lock)),
                                       options.opensEditor ? "Editer" : "Logo");
    if (const std::optional<Refusal> refusal = ReadPlayerRecords(config)) {
        game.reset();
        return refuse(*refusal);
    }
    RemoveLeftoverWrites(config.dataFolder);
    return game;
}

std::filesystem::path Game::ContentFolder() {
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return program.parent_path().parent_path() / "share" / "hearthside";
}

Game::Game(const Host& host, const AppConfig& config, FolderLock lock, std::string firstScene)
    : m_lock(std::move(lock)), m_application(host, config), m_firstScene(std::move(firstScene)) {
    InstallStandIns(m_application.GetRegistry());
}

void Game::RunFrame(double realSeconds) {
    if (const auto scene = std::exchange(m_firstScene, std::nullopt))
        LoadScene(*scene);
    m_application.RunFrame(realSeconds);
}

void Game::SkipStartUp(std::string_view scene) {
    m_firstScene.reset();
    if (scene != "Logo" && scene != "Start")
        StartScene::StartServices(m_application);
}

}  // namespace hearthside
