#include "app/Game.h"

#include <nlohmann/json.hpp>

#include "app/StartScene.h"
#include "engine/core/Files.h"
#include "engine/records/Json.h"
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

}  // namespace

Result<std::unique_ptr<Game>> Game::Start(const Host& host, const Options& options) {
    AppConfig config{.contentFolder = ContentFolder(),
                     .dataFolder = options.dataFolder,
                     .appDataFolder = options.appDataFolder.empty() ? options.dataFolder / "app-data"
                                                                    : options.appDataFolder,
                     .windowSize = options.size,
                     .seed = options.seed,
                     .isDev = options.isDev};
    for (const Result<>& check : {SdlFonts::Check(), ReadSettings(options, config)}) {
        if (!check)
            return Failure{check.Reason()};
    }
    Result<FolderLock> lock = FolderLock::Take(config.dataFolder);
    if (!lock)
        return Failure{lock.Reason()};
    return std::make_unique<Game>(host, config, std::move(*lock), options.opensEditor ? "Editer" : "Logo");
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
