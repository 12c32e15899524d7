// Random pointer input, seeded, in levels of every kind: after each input nothing may have gone below
// zero, and after each short burst of them the level must come back to the player.

#include <set>

#include "framework/core/Global.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "match3/rules/GameFinish.h"
#include "match3/rules/GameTool.h"
#include "playtest/BoardSight.h"
#include "playtest/Bot.h"
#include "playtest/Monkey.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

constexpr int kLongestBurst = 6;
/// However busy the board, a level gives the player something to do within this time.
constexpr double kPatienceSeconds = 60;

/// Folders of templates that come over the board and take the player's input while they are open.
constexpr std::array<std::string_view, 7> kOverTheBoard{
    "Prefabs/", "PackSell/", "Season/", "GoldReserve/", "StandIns/", "FestivalRoom/", "MiniGarden/"};
/// The level's own, which leave the board's input as it is.
const std::set<std::string, std::less<>> kPartsOfTheLevel{"Prefabs/TargetLayer",  "Prefabs/Add5Step",
                                                          "Prefabs/LianshengTip", "Prefabs/Image",
                                                          "Prefabs/GoodJob",      "Prefabs/showtip"};

/// A level to play, and what to take into it.
struct Visit {
    int level;
    std::string why;
    bool withBoosters = false;
    /// In place of the level's own, so that it runs out of moves.
    std::optional<int> moves;
};

/// The first level of each goal, of time bombs, and the tutorials and the tools.
std::vector<Visit> LevelsOfEveryKind() {
    std::vector<Visit> visits{
        {1, "the first tutorial"},          {8, "the meter's tutorial"},
        {12, "the hammer's lesson"},        {27, "the bomb's lesson"},
        {96, "a tutorial in two overlays"}, {40, "every tool, booster and a streak", true}};
    std::set<Goal> goals;
    bool hasTimeBomb = false;
    for (int level = 1; level <= Global::MaxLevel; ++level) {
        const Result<MapData> map = LoadLevel(level);
        if (!map)
            continue;
        for (const Target& target : map->targets) {
            if (goals.insert(target.type).second)
                visits.push_back({level, fmt::format("goal {}", static_cast<int>(target.type))});
        }
        const bool timeBomb = std::ranges::any_of(map->objBoxes, [](const ObjElement& box) {
            return box.kind == static_cast<int>(PieceKind::TimeBomb);
        });
        if (timeBomb && !std::exchange(hasTimeBomb, true))
            visits.push_back({level, "time bombs"});
    }
    return visits;
}

class MonkeyInLevels : public GameTest {
protected:
    void Enter(const Visit& visit) {
        if (visit.moves) {
            Result<MapData> map = LoadLevel(visit.level);
            ASSERT_TRUE(map) << map.Reason();
            map->move = *visit.moves;
            WriteResource(LevelPath(visit.level) + ".txt", LevelFileText(*map));
        }
        Wallet().gameLevel = visit.level;
        if (visit.withBoosters) {
            Globals().bringBoosts = {true, true, true};
            Single().winStreakOpen = true;
            Single().winCount = 3;
        }
        LoadScene("game");
        WaitUntil([] { return static_cast<bool>(boardsight::Control()); });
    }

    /// Nothing that counts is below zero: moves, the purse, lives and the tools, in the wallet and on the
    /// bar.
    void ExpectNoCountBelowZero() const {
        const WalletData& wallet = Wallet();
        EXPECT_GE(wallet.gold, 0);
        EXPECT_GE(wallet.diamond, 0);
        EXPECT_GE(wallet.energy, 0);
        EXPECT_THAT(wallet.toolNums, testing::Each(testing::Ge(0)));
        if (const Ref<GameControl> control = boardsight::Control()) {
            // The win's bonus takes the count one below zero when it has placed every move, as its marker;
            // the counter on screen stays at zero.
            if (!control->gameFinish || !control->gameFinish->isWin) {
                EXPECT_GE(control->board.m_moveNum, 0);
            }
            if (IsShown("m_targetBg/moves/num")) {
                EXPECT_FALSE(TextOf("m_targetBg/moves/num").starts_with("-"));
            }
            if (control->gameTool) {
                EXPECT_THAT(control->gameTool->toolNums, testing::Each(testing::Ge(0)));
            }
        }
    }

    /// Something over the board has the player's input: a popup, an ad, the store, a tutorial's message.
    static bool IsCovered() {
        return std::ranges::any_of(sight::OpenTemplates(), [](const std::string& path) {
            return !kPartsOfTheLevel.contains(path) &&
                   std::ranges::any_of(kOverTheBoard,
                                       [&path](std::string_view folder) { return path.starts_with(folder); });
        });
    }

    /// The level waits for the player: the board is at rest with input open, or the level is over, or
    /// something over the board asks for a tap.
    bool IsWaitingForThePlayer() const {
        const Ref<GameControl> control = boardsight::Control();
        return SceneName() != "game" || !control || Bot::AtRest(*control) ||
               boardsight::Outcome() != "playing" || IsCovered();
    }

    /// Plays so many random inputs in each level, on the harness's seed and then on each of `seeds`.
    void PlayEveryKind(int inputsPerLevel, const std::vector<std::uint64_t>& seeds = {}) {
        PlayEveryKindOnce(inputsPerLevel);
        for (const std::uint64_t seed : seeds) {
            if (HasFailure())
                return;
            SCOPED_TRACE(fmt::format("seed {}", seed));
            Options options = GetOptions();
            options.seed = seed;
            Restart(options);
            PlayEveryKindOnce(inputsPerLevel);
        }
    }

    void PlayEveryKindOnce(int inputsPerLevel) {
        EnsureCanvas();
        const std::vector<Visit> visits = LevelsOfEveryKind();
        ASSERT_GT(visits.size(), 20U);
        Random bursts(GetOptions().seed);
        for (const Visit& visit : visits) {
            SCOPED_TRACE(fmt::format("level {}: {}", visit.level, visit.why));
            Enter(visit);
            Monkey monkey(*this);
            try {
                int burst = 0;
                for (int input = 0; input < inputsPerLevel; ++input) {
                    monkey.Play(1);
                    ExpectNoCountBelowZero();
                    if (--burst <= 0) {
                        burst = bursts.Int(1, kLongestBurst);
                        WaitUntil([this] { return IsWaitingForThePlayer(); }, kPatienceSeconds);
                    }
                    // A level left, won or quit, is entered again.
                    if (SceneName() != "game" && SceneName() != "")
                        Enter(visit);
                    if (HasFailure())
                        break;
                }
            } catch (const HarnessError& error) {
                ADD_FAILURE() << error.what();
            }
            EXPECT_THAT(TakeProblems(), testing::IsEmpty());
            if (HasFailure())
                return;
        }
    }
};

class ReleaseMonkeyInLevels : public MonkeyInLevels {};

TEST_F(MonkeyInLevels, NeitherCrashesNorLocksAnyKindOfLevelAndNoCountGoesBelowZero) {
    PlayEveryKind(30);
}

TEST_F(ReleaseMonkeyInLevels, NeitherCrashesNorLocksAnyKindOfLevelAndNoCountGoesBelowZero) {
    PlayEveryKind(400, {77, 4242});
}

}  // namespace
}  // namespace hearthside
