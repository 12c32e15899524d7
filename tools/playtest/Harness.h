#pragma once

#include <stdexcept>

#include "app/Game.h"
#include "playtest/Sight.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/VirtualHost.h"

namespace hearthside {

/// What the harness throws when it can't do as it is told. It fails a test, with its message.
struct HarnessError : std::runtime_error {
    template <class... Arguments>
    explicit HarnessError(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

/// The whole real game without a window, on a virtual clock. The same options and calls give the same run.
///
/// Nothing happens before the first frame, so a save or a preference can be prepared; that frame loads
/// the first scene, unless `LoadScene` or `Open` came first. Input goes through hit testing, so it
/// fails or misses when something covers its target, and each input ends with one frame. Paths and
/// points are those of Sight.h.
class Harness {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Something that the game sent to an outside service.
    struct Report {
        std::string service;
        std::string name;
        /// JSON text.
        std::string data;
    };

    /// Without a data folder it uses a temporary one. It contacts only the addresses in `options.settings`.
    explicit Harness(Options options = {});

    /// Quits as closing the window does, and starts again on the same data folder.
    void Restart();
    /// The same with other options, of which `now` is ignored: the device's clock goes on.
    void Restart(Options options);
    /// Only `Restart` and `Problems` work after this.
    void Quit();

    void RunFrames(int count);
    /// One frame that lasts as long as `count` do, as when a window paces its frames down.
    void RunLongFrame(int count);
    void Wait(double seconds);
    /// Runs frames until the condition holds.
    void WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);
    /// Runs frames until a tap would reach the node.
    void WaitFor(std::string_view path, double timeoutSeconds = 30);
    /// Moves the device's date, forward or back, without running frames.
    void MoveClock(double seconds);

    void LoadScene(const std::string& name);
    /// Instantiates a template under "Canvas", which is an empty one when no scene has been loaded.
    Ref<Node> Open(std::string_view path);
    /// Skips the start-up scenes for an empty "Canvas", unless a scene has been loaded.
    Node& EnsureCanvas();

    void Tap(std::string_view path);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// Into the field that was tapped last. "\b" is Backspace and "\n" is Enter.
    void Type(std::string_view text);
    void Back();
    /// Lets the ad that is showing run to its end, and any grant be made.
    void WatchAd();
    /// Pays on the store's sheet, and waits for the grant.
    void ConfirmPurchase();

    const std::string& SceneName() const { return App().GetStage().SceneName(); }
    bool IsOpen(std::string_view templatePath) const;
    bool IsShown(std::string_view path) const { return static_cast<bool>(sight::Find(path)); }
    bool CanTap(std::string_view path) const { return sight::Reach(path).has_value(); }
    /// The topmost active node at that path.
    Node& NodeAt(std::string_view path) const;
    /// Of the label on that node, or else of the first one below it.
    std::string TextOf(std::string_view path) const;
    /// Those of all visible labels.
    std::vector<std::string> Texts() const;
    /// The paths of all that a tap would reach.
    std::vector<std::string> Buttons() const;
    /// The paths of the labels that leave their box or the screen, or lack a glyph.
    std::vector<std::string> Overflows() const;
    /// Draws the frame into a PNG file.
    void Shot(const std::filesystem::path& file);

    /// All so far, those before a restart too.
    std::vector<std::string> Problems() const;
    /// The same, and forgets them: for a test that expects some.
    std::vector<std::string> TakeProblems();
    /// The names of the sounds and music started since this was last asked.
    std::vector<std::string> Sounds() { return std::exchange(m_sounds, {}); }
    /// Since this was last asked.
    std::vector<Report> Reports() { return std::exchange(m_reports, {}); }
    /// Takes the same, and gives the names of those to one service.
    std::vector<std::string> ReportNames(std::string_view service);

    const Options& GetOptions() const { return m_options; }
    const std::filesystem::path& DataFolder() const { return m_options.dataFolder; }
    VirtualHost& Machine() { return m_host; }

private:
    void Start();
    /// Runs frames until the condition holds or the time is up, and tells which.
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds);

    Options m_options;
    std::optional<TemporaryFolder> m_temporaryData;
    VirtualHost m_host;
    std::int64_t m_frames = 0;
    std::vector<std::string> m_sounds;
    std::vector<Report> m_reports;
    std::vector<std::string> m_earlierProblems;
    std::unique_ptr<Game> m_game;
};

}  // namespace hearthside
