/*
 * Runs the game frame by frame and gives the rest of the code its services through App(). RunFrame
 * turns the driver's real seconds into game time, then runs pending starts, network replies, both
 * timelines and the frame-end work in a fixed order. Draw arranges the stage before drawing it,
 * and CaptureScreen takes the same path for an up-to-date picture. Preferences are flushed at the
 * end of a frame, on a change of foreground and at destruction.
 */
#include "engine/Application.h"

#include <algorithm>
#include <stdexcept>

namespace hearthside {
namespace {

Application* runningApplication = nullptr;

}  // namespace

Application& App() {
    if (!runningApplication)
        throw std::logic_error("no application is running");
    return *runningApplication;
}

Registry& Singletons() {
    return App().GetRegistry();
}

std::string AppConfig::Setting(std::string_view key) const {
    const auto found = settings.find(key);
    return found == settings.end() ? "" : found->second;
}

Application::Running::Running(Application& application) {
    // A throw here leaves the pointer to the first application in place, since the destructor of a
    // Running that failed to construct doesn't run.
    if (runningApplication)
        throw std::logic_error("an application is already running");
    runningApplication = &application;
}

Application::Running::~Running() {
    runningApplication = nullptr;
}

// The chances for rules and looks start from seeds that differ in each bit, so draws for looks
// don't shift those for the rules. The folders are read from m_config, as `config` has been moved
// from by then.
Application::Application(const Host& host, AppConfig config)
    : rulesRandom(Random(config.seed).Next()),
      looksRandom(Random(~config.seed).Next()),
      m_running(*this),
      m_host(host),
      m_config(std::move(config)),
      m_journal(m_config.dataFolder / "hearthside.log"),
      m_preferences(m_config.dataFolder / "preferences.json"),
      m_resources(m_config.contentFolder, m_config.appDataFolder),
      m_stage(m_config.windowSize) {}

Application::~Application() {
    m_stage.Clear();
    quitting.Emit();
    std::ignore = m_preferences.FlushNow();
    m_host.speakers.StopMusic();
}

void Application::RunFrame(double realSeconds) {
    ++m_frameCount;
    std::erase(m_timeHolders, Ref<Object>());
    // With a scale of 2, 0.02 real seconds give 0.04 of game time, or 0 while held; the real
    // timeline advances by 0.02 in both cases.
    m_deltaTime = IsTimeHeld() ? 0 : realSeconds * timeScale;

    m_stage.RunStarts();
    m_host.http.Poll();
    m_realTime.RunPhase(FramePhase::Start);
    m_gameTime.RunPhase(FramePhase::Start);
    m_realTime.Advance(realSeconds);
    m_gameTime.Advance(m_deltaTime);
    // A second pass starts what the replies and timelines have just created, before the end phases
    // run.
    m_stage.RunStarts();
    m_realTime.RunPhase(FramePhase::End);
    m_gameTime.RunPhase(FramePhase::End);
    m_stage.EndFrame();
    m_input.EndFrame();
    m_preferences.Flush();
}

bool Application::IsTimeHeld() const {
    return std::ranges::any_of(m_timeHolders, &Ref<Object>::Get);
}

void Application::Draw(DrawList& list) {
    m_stage.Arrange();
    m_stage.Draw(list);
}

void Application::SetForeground(bool isInForeground) {
    if (std::exchange(m_isInForeground, isInForeground) == isInForeground)
        return;
    paused.Emit(!isInForeground);
    m_preferences.Flush();
}

void Application::PlaySound(std::string_view path, float volume) {
    if (const auto sound = m_resources.Common().LoadSound(path)) {
        m_host.speakers.Play(*sound, volume);
        soundPlayed.Emit(sound->path);
    }
}

void Application::PlayMusic(std::string_view path) {
    if (const auto music = m_resources.Common().LoadSound(path)) {
        m_host.speakers.PlayMusic(*music);
        soundPlayed.Emit(music->path);
    }
}

void Application::HttpGet(Ref<Object> owner, const std::string& url, double timeoutSeconds,
                          HttpClient::Callback done) {
    m_host.http.Get(url, timeoutSeconds, [owner, done = std::move(done)](const HttpResponse& response) {
        if (owner)
            Guard([&] { done(response); });
    });
}

Result<std::string> Application::CaptureScreen() {
    DrawList frame;
    Draw(frame);
    return m_host.graphics.Capture(frame);
}

}  // namespace hearthside
