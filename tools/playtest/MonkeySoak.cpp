/*
 * Plays many random games and notes whatever goes wrong as a fault. `PlayRun` makes a harness with
 * random options, `Begin` prepares a player, and `Step` then gives one input at a time and checks
 * purchases, counts and problems after it, sometimes moving the clock or restarting. The checks
 * compare snapshots of the wallet from `Owned`, so a snapshot has to be taken before the thing it
 * judges. `m_runs`, `m_start` and `m_input` say where the run stands, and `Fault` puts them into
 * its text.
 */
#include "playtest/MonkeySoak.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/records/Json.h"
#include "engine/widgets/Text.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "match3/rules/GameFinish.h"
#include "popups/shop/Catalogue.h"
#include "services/store/Store.h"

namespace hearthside {
namespace {

/// In percent of inputs.
constexpr int kClockMoveChance = 1;
/// In tenths of a percent of inputs.
constexpr int kRestartChance = 4;

/// Width by height, from 4:3 to 21:9.
constexpr std::array<glm::ivec2, 7> kShapes{
    {{1024, 768}, {1280, 800}, {1280, 720}, {1560, 720}, {1600, 720}, {1680, 720}, {2520, 1080}}};

/// The services and the steps of each that can fail.
const std::map<std::string_view, std::vector<std::string_view>> kServiceSteps{
    {"ads", {"start", "load", "show"}},
    {"store", {"purchase"}},
    {"social", {"start", "login"}},
    {"cloud", {"start"}},
    {"database", {"read", "write"}},
    {"remoteConfig", {"fetch"}},
    {"share", {"copy"}}};

constexpr std::array<double, 4> kDelays{0.3, 1, 2.5, 5};

/// Forward and back, from half a minute to six weeks.
constexpr std::array<double, 7> kClockMoves{30, 1200, 3 * 3600, 86400, 3 * 86400, 10 * 86400, 42 * 86400};

constexpr int kPastTheStory = 99;
constexpr int kLastLevel = 2000;

}  // namespace

// Counts every fault but lists each text once, with the place where it first came up. The same
// text in runs 2 and 5 adds two to the count and one line, for run 2, to the list.
void MonkeySoak::Fault(std::string what) {
    ++m_faultCount;
    if (m_faultsSeen.insert(what).second)
        m_faults.push_back(fmt::format("run {} ({}) input {}: {}", m_runs, m_start, m_input, what));
}

Options MonkeySoak::RunOptions(std::uint64_t seed) {
    Options options;
    options.seed = seed;
    const DateTime holiday = DateTime::Of(2023, 11, 25);
    const DateTime anyDay = DateTime::Of(2022, 1, 1);
    // In 35% of runs the date is a random second of the 37 days from `holiday` to the end of
    // December. Otherwise it is a random day out of 1825 from `anyDay`, and a random second of
    // that day.
    options.now = m_random.Below(100) < 35
                      ? holiday.Plus(m_random.Below(37 * DateTime::kSecondsPerDay))
                      : anyDay.Plus(static_cast<double>(m_random.Below(5 * 365)) * DateTime::kSecondsPerDay +
                                    m_random.Below(DateTime::kSecondsPerDay));
    ChooseShape(options);
    ChooseServices(options);
    return options;
}

void MonkeySoak::ChooseShape(Options& options) {
    options.size = m_random.Pick(kShapes);
}

void MonkeySoak::ChooseServices(Options& options) {
    // Reset for each run, because `PlayRun` adds it to the time that the game may stay
    // untouchable.
    m_longestDelay = 0;
    for (const auto& [service, steps] : kServiceSteps) {
        const std::string name(service);
        // Of 100 rolls, 0 to 9 fail the whole service, 10 to 24 fail one of its steps and the rest
        // leave it working. The delay below has its own roll, so a service can be both slow and
        // failing.
        if (const int roll = m_random.Below(100); roll < 10)
            options.settings[name + ".fail"] = "all";
        else if (roll < 25)
            options.settings[name + ".fail"] = std::string(m_random.Pick(steps));
        if (m_random.Below(100) < 20) {
            const double delay = m_random.Pick(kDelays);
            options.settings[name + ".delay"] = fmt::format("{}", delay);
            m_longestDelay = std::max(m_longestDelay, delay);
        }
    }
}

void MonkeySoak::SetTrustedDay() {
    // The trusted date's probe reaches no address here: it answers, or it never does.
    if (m_random.Below(100) < 60)
        Globals().netDayOfYear = Now().DayOfYear();
}

void MonkeySoak::Begin() {
    Harness& game = *m_harness;
    const std::string shape = fmt::format("{}x{}", game.GetOptions().size.x, game.GetOptions().size.y);
    // 15% are new players, who start on an untouched save. Then 25% are at levels up to 40, 35% up
    // to 300 and 25% up to `kLastLevel`.
    const int kind = m_random.Below(100);
    if (kind < 15) {
        m_start = fmt::format("new player, {} on {}", Now().Text(), shape);
        game.RunFrames(1);
        return;
    }
    WalletData& wallet = Wallet();
    const int level = kind < 40   ? m_random.Int(2, 40)
                      : kind < 75 ? m_random.Int(41, 300)
                                  : m_random.Int(301, kLastLevel);
    wallet.gameLevel = level;
    Single().storySection = kPastTheStory;
    // 0 is poor and 2 is rich; 1 leaves the wallet as the game made it, which `m_start` calls
    // plain.
    const int riches = m_random.Below(3);
    if (riches == 0) {
        wallet.gold = m_random.Int(0, 60);
        wallet.diamond = m_random.Int(0, 20);
        wallet.energy = m_random.Int(0, 1);
        wallet.toolNums.fill(0);
    } else if (riches == 2) {
        wallet.gold = 200000;
        wallet.diamond = 90000;
        wallet.toolNums.fill(99);
    }
    // The season pass's window, by the day that it ends.
    if (const int season = m_random.Below(3); season < 2)
        Single().passStartDay = season == 0 ? Now().DayOfYear() + m_random.Int(0, 30) : m_random.Int(1, 366);
    SetTrustedDay();
    static constexpr std::array<std::string_view, 3> kScenes{"Main", "Start", "game"};
    const std::string scene(m_random.Pick(kScenes));
    // Set before the scene loads, so that an error thrown by the loading is reported with the
    // right start.
    m_start = fmt::format("level {}, {} wallet, {}, {} on {}", level,
                          std::array{"poor", "plain", "rich"}[riches], scene, Now().Text(), shape);
    game.LoadScene(scene);
    RequestSave();
    // These 12 frames come between asking for the save and the restart, which expects to find the
    // same holdings again.
    game.Wait(0.2);
    // From the start-up scenes too, with that save.
    if (m_random.Below(2) == 0)
        Restart();
}

void MonkeySoak::PlayRun(int inputs) {
    ++m_runs;
    // Faults from the preparation are reported as input 0.
    m_input = 0;
    const std::uint64_t seed = m_random.Next();
    try {
        m_harness.emplace(RunOptions(seed));
        Begin();
        Monkey monkey(*m_harness);
        // `LongestStill` is the longest so far and doesn't go down, so without this one long wait
        // would be reported again after each later input. After 8 s has been reported, only
        // something longer is.
        double stillReported = 0;
        for (m_input = 1; m_input <= inputs; ++m_input) {
            Step(monkey);
            ++m_inputs;
            const double still = monkey.LongestStill();
            if (still > kLongestAnimation + m_longestDelay && still > stillReported) {
                Fault(fmt::format("nothing could be touched for {:.2f} s", still));
                stillReported = still;
            }
            // Leaves out the delay that the run was given: 4 s of stillness with a service delayed
            // by 2.5 s counts as 1.5 s.
            m_longestStill = std::max(m_longestStill, still - m_longestDelay);
        }
        m_harness->Quit();
        // Comes after `Quit`, which keeps the problems of the tearing down for `TakeProblems`. The
        // loop has ended by then, so in a run of 100 inputs they are reported under input 101.
        CheckProblems();
    } catch (const std::exception& error) {
        // An error ends this run only; the caller can go on with the next.
        Fault(error.what());
    }
    m_harness.reset();
}

void MonkeySoak::Step(Monkey& monkey) {
    // Taken before the input, as `CheckPurchases` measures a grant by the difference.
    const Holdings before = Owned();
    monkey.Play(1);
    const bool paid = CheckPurchases(before);
    CheckCounts();
    CheckProblems();
    if (m_random.Below(100) < kClockMoveChance)
        MoveClock();
    // Closing the game just after paying is where a purchase would be lost.
    if (m_random.Below(1000) < kRestartChance || (paid && m_random.Below(2) == 0))
        Restart();
}

void MonkeySoak::MoveClock() {
    ++m_clockMoves;
    // Goes back in 40% of moves.
    const double seconds = m_random.Pick(kClockMoves) * (m_random.Below(100) < 40 ? -1 : 1);
    m_harness->MoveClock(seconds);
}

void MonkeySoak::Restart() {
    ++m_restarts;
    // As the game is left: what goes with the scene, such as a gift box not yet opened, is granted then.
    Holdings before = Owned();
    // Replaces the first snapshot while the game quits. The reference stays good because the
    // quitting happens inside `Restart` below, before this method returns.
    App().quitting.Connect(App(), [&before] { before = Owned(); });
    const std::string closedOn =
        fmt::format("\"{}\" with {} open", m_harness->SceneName(), fmt::join(sight::OpenTemplates(), ", "));
    // A copy, since the shape may change. The harness ignores its `now`, so moves of the clock
    // last through the restart.
    Options options = m_harness->GetOptions();
    if (m_random.Below(2) == 0)
        ChooseShape(options);
    m_harness->Restart(options);
    // The first scene loads in this frame, so its problems and any change that it makes to the
    // wallet are part of the check.
    m_harness->RunFrames(1);
    CheckProblems();
    const Holdings after = Owned();
    for (const auto& [what, count] : before) {
        if (after.at(what) != count)
            Fault(fmt::format("{} was {} before a restart on {} and {} after it", what, count, closedOn,
                              after.at(what)));
    }
    SetTrustedDay();
}

// What has to come through a restart unchanged. Lives and spin wheel coins are not among it;
// `CheckCounts` only asks that they don't go below zero.
MonkeySoak::Holdings MonkeySoak::Owned() {
    const WalletData& wallet = Wallet();
    Holdings owned{{"gold", wallet.gold},
                   {"diamonds", wallet.diamond},
                   {"milk", wallet.minigardenMilk},
                   {"level", wallet.gameLevel},
                   {"no ads", wallet.removeAds ? 1 : 0}};
    for (int slot = 0; slot < WalletData::kToolSlots; ++slot)
        owned[fmt::format("tool {}", slot)] = wallet.toolNums.at(static_cast<std::size_t>(slot));
    return owned;
}

void MonkeySoak::CheckCounts() {
    const WalletData& wallet = Wallet();
    std::vector<std::pair<std::string, int>> counts{{"gold", wallet.gold},
                                                    {"diamonds", wallet.diamond},
                                                    {"lives", wallet.energy},
                                                    {"spin wheel coins", wallet.festivalGold},
                                                    {"milk", wallet.minigardenMilk}};
    for (int slot = 0; slot < WalletData::kToolSlots; ++slot)
        counts.emplace_back(fmt::format("tool {}", slot), wallet.toolNums.at(static_cast<std::size_t>(slot)));
    for (const Level& chapter : Progress().festivalDatas) {
        for (const RoomData& room : chapter.roomDatas)
            counts.emplace_back(fmt::format("festival coins of room {}", room.roomId), room.festivalGold);
    }
    // Moves are looked at only while a level is live.
    if (const Ref<GameControl> control = GameControl::Live()) {
        // During a won level's bonus the count stands at -1 once every move is placed, which marks the
        // bonus as running; the label never shows it.
        if (!control->gameFinish->isWin)
            counts.emplace_back("moves", control->board.m_moveNum);
        // Judged by its text, during the bonus too: "-1" on the label is a fault even where the
        // count itself may be -1.
        if (const Ref<Text>& label = control->m_moveText; label && label->GetText().starts_with('-'))
            Fault(fmt::format("the moves label shows {}", label->GetText()));
    }
    for (const auto& [what, count] : counts) {
        if (count < 0)
            Fault(fmt::format("{} stand at {}", what, count));
    }
}

bool MonkeySoak::CheckPurchases(const Holdings& before) {
    bool paid = false;
    // `Reports` hands over its list and empties it, so each purchase is judged once, against the
    // snapshot from before its own input.
    for (const Harness::Report& report : m_harness->Reports()) {
        if (report.service != "store" || report.name != "purchase")
            continue;
        ++m_purchases;
        paid = true;
        const std::string id = Json::parse(report.data).value("product", "");
        const std::optional<StoreProduct> product = FindProduct(id);
        if (!product) {
            Fault(fmt::format("{} was paid for, and the game sells no such thing", id));
            continue;
        }
        const Holdings after = Owned();
        // `what` has to be spelled as a key of `Owned`, because `at` throws for any other and that
        // would end the run. Contents that `Owned` doesn't list are passed over.
        for (const auto& [code, amount] : product->Contents()) {
            std::string what;
            if (code == RewardCode::Gold)
                what = "gold";
            else if (code == RewardCode::Diamond)
                what = "diamonds";
            else if (code == RewardCode::Milk)
                what = "milk";
            else if (const std::optional<int> slot = ToolSlotOf(code))
                what = fmt::format("tool {}", *slot);
            else
                continue;
            // With 100 gold before and 600 after, a product of 500 passes; 1100 after would mean
            // that it was granted twice.
            const int granted = after.at(what) - before.at(what);
            if (granted != static_cast<int>(amount))
                Fault(fmt::format("{} was paid for and gave {} {} of {}", id, granted, what, amount));
        }
    }
    return paid;
}

void MonkeySoak::CheckProblems() {
    // Taking them clears them, so the next check doesn't report the same ones again.
    for (const std::string& problem : m_harness->TakeProblems())
        Fault("problem: " + problem);
}

}  // namespace hearthside
