// The commands that know nothing of the game's rules.

#include "engine/core/Strings.h"
#include "playtest/Command.h"
#include "playtest/Monkey.h"

namespace hearthside {
namespace {

constexpr double kLongestWait = 30 * DateTime::kSecondsPerDay;
// Counted in leap years, so the limit covers a full century in either direction.
constexpr double kLongestClockMove = 100 * 366 * DateTime::kSecondsPerDay;

/// A whole number or a JSON text; anything else is taken as a text as it stands.
Preferences::Value PreferenceFrom(const std::string& text) {
    // The number is tried first, so 12 is stored as a number, while "12" in quotes is JSON text
    // and stays a text.
    if (const auto number = ParseNumber<int>(text))
        return *number;
    const Result<Json> json = ParseJson(text);
    // Valid JSON of another kind, such as true, 1.5 or [1], is refused rather than stored as its
    // spelling.
    if (json && !json->is_string())
        throw HarnessError("a preference is a whole number or a text, and {} is neither", text);
    // A bare word such as hello isn't valid JSON, and is kept unchanged.
    return json ? json->get<std::string>() : text;
}

const Command kWait("wait SECONDS", [](Harness& game, const Arguments& arguments, Json&) {
    game.Wait(arguments.Number(0, 0, kLongestWait));
});

// Negative seconds move the clock back. The answer reads the time after the move.
const Command kClock("clock SECONDS", [](Harness& game, const Arguments& arguments, Json& answer) {
    game.MoveClock(arguments.Number(0, -kLongestClockMove, kLongestClockMove));
    answer["now"] = Now().Text();
});

const Command kScreen("screen", [](Harness& game, const Arguments&, Json& answer) {
    answer["scene"] = game.SceneName();
    answer["open"] = sight::OpenTemplates();
    answer["buttons"] = Json::array();
    // Points are rounded to whole numbers and can be passed on to "tap" as they are.
    for (const auto& [path, point] : sight::Buttons())
        answer["buttons"].push_back(
            {{"path", path}, {"x", std::lround(point.x)}, {"y", std::lround(point.y)}});
    answer["texts"] = Json::array();
    for (const sight::Label& label : sight::Labels())
        answer["texts"].push_back({{"path", label.path}, {"text", label.text}});
    answer["overflow"] = game.Overflows();
});

const Command kTap("tap PATH|X [Y...]", [](Harness& game, const Arguments& arguments, Json&) {
    // Only two words that start with a number make a point, as in "tap 120 300". Anything else is
    // a path taken to the end of the line, so a path may contain blanks. If the first of two words
    // is a number and the second isn't, Point() throws instead of trying a path.
    if (arguments.Count() == 2 && ParseNumber<double>(arguments.Word(0)))
        game.Tap(arguments.Point(0));
    else
        game.Tap(arguments.From(0));
});

const Command kDrag("drag X1 Y1 X2 Y2", [](Harness& game, const Arguments& arguments, Json&) {
    // Point() reads two words, so the end of the drag starts at word 2.
    game.Drag(arguments.Point(0), arguments.Point(2));
});

const Command kType("type TEXT...",
                    [](Harness& game, const Arguments& arguments, Json&) { game.Type(arguments.From(0)); });

// The bars keep the choices a single argument, since only blanks count in the usage. Enter and
// backspace go in as typed control characters, while back has a call of its own.
const Command kKey("key back|backspace|enter", [](Harness& game, const Arguments& arguments, Json&) {
    const std::string key = arguments.Word(0);
    if (key == "back")
        game.Back();
    else if (key == "backspace" || key == "enter")
        game.Type(key == "enter" ? "\n" : "\b");
    else
        throw HarnessError("unknown key \"{}\"", key);
});

const Command kForeground("foreground 0|1", [](Harness&, const Arguments& arguments, Json&) {
    // Any whole number other than 0 counts as foreground.
    App().SetForeground(arguments.Int(0) != 0);
});

const Command kRestart("restart", [](Harness& game, const Arguments&, Json&) { game.Restart(); });

const Command kMonkey("monkey N", [](Harness& game, const Arguments& arguments, Json& answer) {
    Monkey monkey(game);
    monkey.Play(arguments.Int(0));
    answer["visited"] = monkey.Visited();
});

const Command kPref("pref KEY [VALUE...]", [](Harness&, const Arguments& arguments, Json& answer) {
    // The value is written before the lookup below, so the answer shows what is now stored. With
    // the key alone nothing changes, and a key that isn't there answers null.
    if (arguments.Count() > 1)
        Prefs().Set(arguments.Word(0), PreferenceFrom(arguments.From(1)));
    const std::optional<Preferences::Value> value = Prefs().Find(arguments.Word(0));
    answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
});

const Command kScene("scene NAME", [](Harness& game, const Arguments& arguments, Json&) {
    game.LoadScene(arguments.Word(0));
});

const Command kOpen("open PATH...",
                    [](Harness& game, const Arguments& arguments, Json&) { game.Open(arguments.From(0)); });

const Command kShot("shot FILE...",
                    [](Harness& game, const Arguments& arguments, Json&) { game.Shot(arguments.From(0)); });

const Command kReports("reports", [](Harness& game, const Arguments&, Json& answer) {
    answer["reports"] = Json::array();
    // The data is parsed so that it nests in the answer as JSON instead of as an escaped text.
    // Text that doesn't parse throws, and the whole command then answers with an error.
    for (const auto& [service, name, data] : game.Reports())
        answer["reports"].push_back({{"service", service}, {"name", name}, {"data", Json::parse(data)}});
    answer["sounds"] = game.Sounds();
});

const Command kProblems("problems", [](Harness& game, const Arguments&, Json& answer) {
    answer["problems"] = game.Problems();
});

const Command kStats("stats", [](Harness& game, const Arguments&, Json& answer) {
    answer["frames"] = App().FrameCount();
    answer["nodes"] = App().GetStage().CountNodes();
    // Tweens run on two clocks, game time and real time, so both are added up.
    answer["tweens"] = App().GameTime().LiveTweens() + App().RealTime().LiveTweens();
    answer["textureSwitches"] = game.Machine().graphics.TextureSwitches();
});

}  // namespace
}  // namespace hearthside
