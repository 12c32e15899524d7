/*
 * Runs a whole game inside the calling program and plays it through method calls. `Start` builds
 * the game and hooks up its sounds and reports; the waits and inputs then come down to
 * `RunLongFrame`, which moves the device's date and the game on together. What the game gives off
 * gathers in `m_sounds`, `m_reports` and `m_earlierProblems`, which belong to the harness and so
 * outlast a restart.
 */
#include "playtest/Harness.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/widgets/Text.h"
#include "platform/standins/LocalAds.h"
#include "platform/standins/LocalStore.h"
#include "platform/standins/ReportLog.h"

namespace hearthside {
namespace {

constexpr int kDragFrames = 6;

// Rounds up, so 0.01 s is one frame and 0.25 s is 15. The tiny subtraction keeps a product that
// lands a hair above a whole number, such as 15.0000000001, from costing a 16th frame.
int FramesIn(double seconds) {
    return static_cast<int>(std::ceil(seconds * Harness::kFramesPerSecond - 1e-6));
}

/// Counted from the start, so that the date never drifts from the frames.
std::int64_t TicksIn(std::int64_t frames) {
    return frames * DateTime::kTicksPerSecond / Harness::kFramesPerSecond;
}

}  // namespace

Harness::Harness(Options options) : m_options(std::move(options)) {
    // The folder's object is a member declared before `m_game`, so it is destroyed after the game
    // that writes there. Its path goes into `m_options`, where a restart finds it.
    if (m_options.dataFolder.empty())
        m_options.dataFolder = m_temporaryData.emplace().Path();
    m_host.device.now = m_options.now;
    Start();
}

void Harness::Start() {
    for (const auto& [key, value] : m_options.settings)
        m_host.http.Allow(value);
    // The defaults go into a copy, and `try_emplace` leaves a setting that the caller gave.
    // `m_options` stays as it was given, so a restart on another data folder gets a pictures
    // folder to match.
    Options confined = m_options;
    confined.settings.try_emplace("picturesFolder", DataFolder() / "Pictures");
    confined.settings.try_emplace("opensLinks", "false");
    auto game = Game::Start(m_host.Get(), confined);
    if (!game)
        throw HarnessError("{}", game.Reason());
    m_game = std::move(*game);
    App().soundPlayed.Connect(App(), [this](const std::string& path) {
        m_sounds.push_back(std::filesystem::path(path).filename());
    });
    ReportLog::Instance().added.Connect(
        App(), [this](std::string_view service, std::string_view name, const Json& data) {
            m_reports.push_back({std::string(service), std::string(name), JsonText(data)});
        });
}

void Harness::Restart() {
    Restart(m_options);
}

void Harness::Restart(Options options) {
    Quit();
    // Filled in while `m_options` still holds the old folder; the next line overwrites it.
    if (options.dataFolder.empty())
        options.dataFolder = m_options.dataFolder;
    m_options = std::move(options);
    Start();
}

void Harness::Quit() {
    if (!m_game)
        return;
    // Asked while it quits, so that the problems of tearing the scene down count too.
    App().quitting.Connect(App(), [this] {
        // Copied out because `Problems` reads the journal only while there is a game.
        std::ranges::copy(App().GetJournal().Problems(), std::back_inserter(m_earlierProblems));
    });
    m_game.reset();
}

void Harness::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        RunLongFrame(1);
}

void Harness::RunLongFrame(int count) {
    // The difference of two totals, so that what the division cuts off doesn't add up. With 100
    // ticks a second, three frames would add 1, 2 and 2 ticks, which makes the exact 5, where a
    // fixed step of 1 would lose two.
    m_host.device.now.ticks += TicksIn(m_frames + count) - TicksIn(m_frames);
    m_frames += count;
    m_game->RunFrame(static_cast<double>(count) / kFramesPerSecond);
}

void Harness::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Harness::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is asked before the first frame and again after each one. A timeout of 0.05 s
    // is 3 frames and up to 4 looks, and a condition that already holds costs no frame.
    for (int framesLeft = FramesIn(timeoutSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        RunFrames(1);
    }
    return true;
}

void Harness::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    if (!RunUntil(condition, timeoutSeconds)) {
        throw HarnessError("still waiting after {} s, in the scene \"{}\" with {} open", timeoutSeconds,
                           SceneName(), fmt::join(sight::OpenTemplates(), ", "));
    }
}

void Harness::WaitFor(std::string_view path, double timeoutSeconds) {
    if (!RunUntil([&] { return CanTap(path); }, timeoutSeconds)) {
        throw HarnessError("no tap reached {} within {} s; the buttons are: {}", path, timeoutSeconds,
                           fmt::join(Buttons(), ", "));
    }
}

void Harness::MoveClock(double seconds) {
    m_host.device.now = m_host.device.now.Plus(seconds);
}

void Harness::LoadScene(const std::string& name) {
    // Looked up first, so that an unknown name throws before the start-up is skipped.
    if (const auto scene = App().GetResources().Scenes().FindElements(name); !scene)
        throw HarnessError("{}", scene.Reason());
    m_game->SkipStartUp(name);
    // Qualified because the member of the same name hides the free function; without it this would
    // call itself.
    hearthside::LoadScene(name);
    RunFrames(1);
}

Node& Harness::EnsureCanvas() {
    // A second call finds the canvas that the first one added, so there is one at most from here.
    if (SceneName().empty() && !Scene().Find("Canvas")) {
        Node& canvas = Scene().AddChild("Canvas");
        canvas.anchorMin = {0, 0};
        canvas.anchorMax = {1, 1};
        m_game->SkipStartUp();
    }
    return Canvas();
}

Ref<Node> Harness::Open(std::string_view path) {
    // An unknown path throws here, before `EnsureCanvas` can change the scene.
    if (const auto file = App().GetResources().Common().FindElements(path); !file)
        throw HarnessError("{}", file.Reason());
    const Ref<Node> root = Instantiate(path, EnsureCanvas());
    if (!root)
        throw HarnessError("{} can't be opened: {}", path, fmt::join(Problems(), "; "));
    RunFrames(1);
    return root;
}

void Harness::Tap(std::string_view path) {
    const std::optional<Vec2> point = sight::Reach(path);
    if (!point) {
        throw HarnessError("{} is {}; the buttons are: {}", path,
                           IsShown(path) ? "out of reach" : "not shown", fmt::join(Buttons(), ", "));
    }
    Tap(*point);
}

void Harness::Tap(Vec2 point) {
    App().GetInput().PointerDown(point);
    App().GetInput().PointerUp(point);
    RunFrames(1);
}

void Harness::Drag(Vec2 from, Vec2 to) {
    Input& input = App().GetInput();
    input.PointerDown(from);
    // Each frame runs before its move, so the press has a frame of its own. From x = 0 to 60 the
    // pointer goes to 10, 20 and so on up to 60, and the drag takes 7 frames with the one after
    // the release.
    for (int step = 1; step <= kDragFrames; ++step) {
        RunFrames(1);
        input.PointerMove(glm::mix(from, to, static_cast<float>(step) / kDragFrames));
    }
    input.PointerUp(to);
    RunFrames(1);
}

void Harness::Type(std::string_view text) {
    // Goes by code point, so a letter of several bytes arrives whole. The entire text falls within
    // one frame.
    for (const char32_t code : DecodeUtf8(text)) {
        if (code == U'\b' || code == U'\n')
            App().GetInput().Press(code == U'\b' ? EditKey::Backspace : EditKey::Enter);
        else
            App().GetInput().Type(EncodeUtf8({&code, 1}));
    }
    RunFrames(1);
}

void Harness::Back() {
    for (const bool isDown : {true, false}) {
        App().GetInput().SetBackKey(isDown);
        RunFrames(1);
    }
}

void Harness::WatchAd() {
    if (!IsOpen(LocalAds::kCard))
        throw HarnessError("no ad is showing");
    // Waits for the game's time to run again, not for the card to close.
    WaitUntil([] { return !App().IsTimeHeld(); });
}

void Harness::ConfirmPurchase() {
    if (!IsOpen(LocalStore::kSheet))
        throw HarnessError("no purchase is on offer");
    Tap("buy");
    WaitUntil([this] { return !IsOpen(LocalStore::kSheet); });
}

bool Harness::IsOpen(std::string_view templatePath) const {
    return std::ranges::count(sight::OpenTemplates(), templatePath) > 0;
}

Node& Harness::NodeAt(std::string_view path) const {
    const Ref<Node> node = sight::Find(path);
    if (!node)
        throw HarnessError("{} is not shown", path);
    return *node;
}

std::string Harness::TextOf(std::string_view path) const {
    for (const Ref<Text>& label : NodeAt(path).GetAll<Text>()) {
        if (label->GetNode().IsShown())
            return label->GetText();
    }
    throw HarnessError("{} has no label", path);
}

std::vector<std::string> Harness::Texts() const {
    std::vector<std::string> texts;
    std::ranges::transform(sight::Labels(), std::back_inserter(texts), &sight::Label::text);
    return texts;
}

std::vector<std::string> Harness::Buttons() const {
    std::vector<std::string> paths;
    std::ranges::transform(sight::Buttons(), std::back_inserter(paths), &sight::Target::path);
    return paths;
}

std::vector<std::string> Harness::Overflows() const {
    std::vector<std::string> paths;
    for (const sight::Label& label : sight::Labels()) {
        if (label.overflows)
            paths.push_back(label.path);
    }
    return paths;
}

void Harness::Shot(const std::filesystem::path& file) {
    const Result<std::string> png = App().CaptureScreen();
    // A failed capture is passed on as the failure of the writing, so one check covers both.
    const Result<> written =
        png ? WriteFileAtomically(std::filesystem::absolute(file), *png) : Failure{png.Reason()};
    if (!written)
        throw HarnessError("{}", written.Reason());
}

std::vector<std::string> Harness::ReportNames(std::string_view service) {
    std::vector<std::string> names;
    // `Reports` empties the list, so the reports to other services are dropped here too. Asking
    // for "ads" and then for "store" gives nothing the second time, unless more came in between.
    for (const Report& report : Reports()) {
        if (report.service == service)
            names.push_back(report.name);
    }
    return names;
}

std::vector<std::string> Harness::Problems() const {
    std::vector<std::string> problems = m_earlierProblems;
    if (m_game)
        std::ranges::copy(App().GetJournal().Problems(), std::back_inserter(problems));
    return problems;
}

std::vector<std::string> Harness::TakeProblems() {
    std::vector<std::string> problems = Problems();
    m_earlierProblems.clear();
    if (m_game)
        App().GetJournal().ClearProblems();
    return problems;
}

}  // namespace hearthside
