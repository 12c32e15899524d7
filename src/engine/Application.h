#pragma once

#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Signal.h"
#include "engine/host/Host.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/time/Timeline.h"

namespace hearthside {

struct AppConfig {
    /// The baked content, read-only.
    std::filesystem::path contentFolder;
    /// The player's save, preferences and log. It must exist.
    std::filesystem::path dataFolder;
    /// Its Resources/ overlays the content's.
    std::filesystem::path appDataFolder;
    std::map<std::string, std::string, std::less<>> settings;
    glm::ivec2 windowSize{1280, 720};
    std::uint64_t seed = 0;
    /// Shows the tools that a player never sees.
    bool isDev = false;

    /// Empty when there is no such setting.
    std::string Setting(std::string_view key) const;
};

/// One run of the game: its clocks, scene, resources and singletons. It takes nothing from the
/// machine by itself: its driver gives it time and input, and its host does the rest. One exists at
/// a time. As an owner it stands for the whole run.
class Application final : public Object {
public:
    Application(const Host& host, AppConfig config);
    /// Destroys the scene, then raises `quitting`, then writes the preferences.
    ~Application() override;

    void RunFrame(double realSeconds);
    /// What the screen shows now.
    void Draw(DrawList& list);
    void SetForeground(bool isInForeground);

    void Quit() { m_wantsToQuit = true; }
    bool WantsToQuit() const { return m_wantsToQuit; }

    /// True on losing the foreground, false on regaining it.
    Signal<bool> paused;
    Signal<> quitting;
    /// With the resource path of each sound or piece of music that starts.
    Signal<const std::string&> soundPlayed;

    double timeScale = 1;
    /// Stops game time, whatever the time scale, for as long as `holder` exists.
    void HoldTime(Ref<Object> holder) { m_timeHolders.push_back(std::move(holder)); }
    bool IsTimeHeld() const;
    /// The game time that this frame covers.
    double DeltaTime() const { return m_deltaTime; }
    std::uint64_t FrameCount() const { return m_frameCount; }
    Timeline& GameTime() { return m_gameTime; }
    Timeline& RealTime() { return m_realTime; }

    /// The chance that decides play, and the chance that only decides looks.
    Random rulesRandom;
    Random looksRandom;

    void PlaySound(std::string_view path, float volume);
    void PlayMusic(std::string_view path);
    /// `done` runs on the main thread, unless `owner` is gone by then.
    void HttpGet(Ref<Object> owner, const std::string& url, double timeoutSeconds, HttpClient::Callback done);
    /// The screen as a PNG file of the window's size.
    Result<std::string> CaptureScreen();

    const Host& GetHost() const { return m_host; }
    const AppConfig& Config() const { return m_config; }
    Journal& GetJournal() { return m_journal; }
    Preferences& GetPreferences() { return m_preferences; }
    Resources& GetResources() { return m_resources; }
    Registry& GetRegistry() { return m_registry; }
    Stage& GetStage() { return m_stage; }
    Input& GetInput() { return m_input; }

private:
    /// Makes `App()` this application from before its other members exist until after they are gone.
    struct Running {
        explicit Running(Application& application);
        ~Running();
    };

    Running m_running;
    Host m_host;
    AppConfig m_config;
    Journal m_journal;
    Preferences m_preferences;
    Resources m_resources;
    Timeline m_gameTime;
    Timeline m_realTime;
    Registry m_registry;
    Stage m_stage;
    Input m_input;
    std::vector<Ref<Object>> m_timeHolders;
    double m_deltaTime = 0;
    std::uint64_t m_frameCount = 0;
    bool m_isInForeground = true;
    bool m_wantsToQuit = false;
};

/// The running application, and the parts of it that the game uses everywhere.
Application& App();

inline Preferences& Prefs() {
    return App().GetPreferences();
}
/// The owner of what must outlive a popup but not the scene.
inline Node& Scene() {
    return App().GetStage().Scene();
}
inline Node& Canvas() {
    return App().GetStage().Canvas();
}
inline void LoadScene(std::string name) {
    App().GetStage().LoadScene(std::move(name));
}
/// The device's local date and time.
inline DateTime Now() {
    return App().GetHost().device.Now();
}

}  // namespace hearthside
