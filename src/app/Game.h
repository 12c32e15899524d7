#pragma once

#include "app/Options.h"
#include "engine/Application.h"
#include "platform/FolderLock.h"

namespace hearthside {

/// The application with everything that makes it this game: its folders, its settings, and the
/// stand-ins behind its ports. The window and the harness both drive one, so they run the same game.
class Game {
public:
    /// `options` must name a data folder.
    static Result<std::unique_ptr<Game>> Start(const Host& host, const Options& options);
    /// The baked content, found from the program's own place so that it runs from any folder.
    static std::filesystem::path ContentFolder();

    Game(const Host& host, const AppConfig& config, FolderLock lock, std::string firstScene);

    /// The first one loads the first scene.
    void RunFrame(double realSeconds);
    /// For going straight to a screen, without the start-up scenes. It starts the services, unless the
    /// scene that follows will.
    void SkipStartUp(std::string_view scene = {});

private:
    FolderLock m_lock;
    Application m_application;
    std::optional<std::string> m_firstScene;
};

}  // namespace hearthside
