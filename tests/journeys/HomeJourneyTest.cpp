#include "engine/Application.h"
#include "framework/config/GameConfig.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "home/MainPanel.h"
#include "home/room/StepMgr.h"
#include "journeys/HomePlayer.h"
#include "playtest/Bot.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

namespace hearthside {
namespace {

constexpr int kChapterRooms = 12;
constexpr int kHolidayRoom = 2;

/// A player who decorates: by pointer only, as the screen shows things.
class HomeJourney : public HomePlayer {
protected:
    void Ask(const std::string& line) {
        const Json answer = Command::Answer(*this, line);
        ASSERT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
    }

    Json Save() { return Command::Answer(*this, "save"); }

    /// Reads each dialog to its end by tapping it, and closes what opens by itself on the home screen.
    void Settle() override {
        for (int i = 0; i < 400; ++i) {
            Wait(0.5);
            if (IsOpen("Prefabs/Dialog")) {
                if (CanTap("Dialog(Clone)"))
                    Tap("Dialog(Clone)");
            } else if (IsOpen("Prefabs/Share")) {
                // A finished room's picture is for the caller to look at.
                return;
            } else if (const std::optional<Vec2> close = Find("close"); close && SceneName() == "Main") {
                Tap(*close);
            } else if (AtHome() && !IsOpen("Prefabs/TopBar_Progress") && !IsOpen("Prefabs/GiftReward") &&
                       !IsOpen("Prefabs/RewardLayer") && !MainPanel::Live()->shieldPanel->IsActive()) {
                return;
            } else if (IsOpen("Prefabs/RewardLayer") && CanTap("RewardLayer(Clone)")) {
                Tap("RewardLayer(Clone)");
            }
        }
        FAIL() << "the home screen never came to rest: " << testing::PrintToString(sight::OpenTemplates());
    }

    /// The highest cost among the steps that can be bought now.
    int DearestStep() const {
        int cost = 0;
        for (const Ref<StepObj>& item : Room().currentSteps)
            cost = std::max(cost, item->selfStep->cost);
        return cost;
    }

    /// Where a room's record lies: the chapter, or `kHoliday`, and the room.
    using Place = std::pair<int, int>;
    static constexpr int kHoliday = -1;

    static Place ShownPlace() {
        return Globals().isFestivalRoom ? Place{kHoliday, Progress().festivalRoom}
                                        : Place{Progress().selectLevel, Progress().selectRoom};
    }
    static RoomData& Record(Place place) {
        if (place.first == kHoliday)
            return *SaveManager::Instance().FindFestivalRoom(place.second);
        return Progress().levelDatas.at(place.first).roomDatas.at(place.second);
    }
    static RoomData& ShownRecord() { return Record(ShownPlace()); }
    /// What the room on screen is bought with.
    static int Coins() {
        return Globals().isFestivalRoom ? SaveManager::Instance().GetFestivalCoin() : Wallet().gold;
    }

    /// Buys one step on its buy button and bubble and picks the style `wish` (mod 3; not a video one).
    /// Gives the step's name.
    std::string BuyStep(int wish) {
        const int coins = Coins();
        const Place place = ShownPlace();
        std::set<std::string> bought;
        for (const auto& [name, record] : ShownRecord().steps)
            if (record.isUnlock)
                bought.insert(name);

        const std::optional<Vec2> button = Find("Btn_OpenBuy(Clone)/btn_OpenBuy", "/sceneGrid/");
        EXPECT_TRUE(button) << "no buy button";
        if (!button)
            return "";
        Tap(*button);
        WaitFor("BuyPanel(Clone)/btn_Buy");
        Tap("BuyPanel(Clone)/btn_Buy");
        WaitFor("SelectPanel(Clone)/btn_OK");

        std::string name;
        for (const auto& [step, record] : ShownRecord().steps)
            if (record.isUnlock && !bought.contains(step))
                name = step;
        EXPECT_NE(name, "") << "the bubble bought nothing: "
                            << testing::PrintToString(sight::OpenTemplates());
        if (name.empty())
            return name;
        const Step& step = *Room().FindStepObj(name)->selfStep;
        EXPECT_EQ(Coins(), coins - step.cost) << name;

        int style = wish % 3;
        if (step.videoIndex == style + 1)
            style = 0;
        std::vector<sight::Target> toggles;
        for (const sight::Target& target : sight::Buttons())
            if (target.path.find("selectBar/tog_Selection") != std::string::npos)
                toggles.push_back(target);
        std::ranges::sort(toggles, {}, [](const sight::Target& target) { return target.point.x; });
        // A holiday room has a fourth style.
        EXPECT_EQ(std::ssize(toggles), place.first == kHoliday ? 4 : 3) << name;
        EXPECT_EQ(std::ssize(toggles), step.StyleCount()) << name;
        if (style > 0 && std::ssize(toggles) > style)
            Tap(toggles[style].point);
        Tap("SelectPanel(Clone)/btn_OK");
        Settle();
        EXPECT_EQ(Record(place).steps.Find(name)->selectIndex, style) << name;
        m_styles[{place, name}] = style;
        return name;
    }

    /// Every bought item of the room on screen shows the picture of its chosen style.
    void ExpectStylesShown() {
        for (const Ref<StepObj>& item : Room().steps) {
            const StepData& record = *ShownRecord().steps.Find(item->selfStep->stepName);
            EXPECT_EQ(item->GetNode().IsActive(), record.isUnlock) << item->selfStep->stepName;
            if (!record.isUnlock)
                continue;
            EXPECT_EQ(item->ShownStyle(), record.selectIndex) << item->selfStep->stepName;
            EXPECT_EQ(item->image->sprite, item->selfStep->rewards.at(record.selectIndex))
                << item->selfStep->stepName;
        }
    }

    void ExpectStylesKept() {
        for (const auto& [where, style] : m_styles) {
            const auto& [place, step] = where;
            const StepData* record = Record(place).steps.Find(step);
            ASSERT_TRUE(record) << step;
            EXPECT_TRUE(record->isUnlock) << step;
            EXPECT_EQ(record->selectIndex, style) << step;
        }
    }

    /// Buys every step of the room on screen; `earn` gets the gold for the next one.
    void FurnishRoom(const std::function<void(int cost)>& earn) {
        const auto [chapter, room] = ShownPlace();
        const std::size_t steps = Room().steps.size();
        for (std::size_t bought = 0; !Room().currentSteps.empty(); ++bought) {
            SCOPED_TRACE(fmt::format("room {}-{}, step {}", chapter, room, bought + 1));
            ASSERT_LT(bought, steps) << "the frontier never empties";
            if (Coins() < DearestStep())
                earn(DearestStep());
            if (HasFatalFailure())
                return;
            BuyStep(static_cast<int>(bought));
            if (HasFailure())
                return;
        }
        // The finished room plays its sequence, shares its picture and leads on.
        EXPECT_TRUE(IsOpen("Prefabs/Share"));
        WaitFor("Share(Clone)/bg/close", 30);
        Tap("Share(Clone)/bg/close");
        Settle();
    }

    std::map<std::pair<Place, std::string>, int> m_styles;
};

TEST_F(HomeJourney, ANewPlayerFurnishesTheFirstRoomAndFindsItAllAfterARestart) {
    // The first start goes straight home, to the opening dialog.
    WaitUntil([&] { return IsOpen("Prefabs/Dialog"); }, 20);
    EXPECT_EQ(SceneName(), "Main");
    while (IsOpen("Prefabs/Dialog")) {
        Wait(0.5);
        if (CanTap("Dialog(Clone)"))
            Tap("Dialog(Clone)");
    }

    // The first sofa, on the tutorial's lifted buttons.
    WaitFor("guide(Clone)/Btn_OpenBuy(Clone)/btn_OpenBuy");
    Tap("guide(Clone)/Btn_OpenBuy(Clone)/btn_OpenBuy");
    WaitFor("guide(Clone)/BuyPanel(Clone)/btn_Buy");
    Tap("guide(Clone)/BuyPanel(Clone)/btn_Buy");
    WaitFor("SelectPanel(Clone)/btn_OK");
    EXPECT_GT(Wallet().gold, 0);
    EXPECT_LT(Wallet().gold, 500);
    Tap("SelectPanel(Clone)/btn_OK");
    WaitFor("Dialog(Clone)");
    while (IsOpen("Prefabs/Dialog")) {
        Wait(0.5);
        if (CanTap("Dialog(Clone)"))
            Tap("Dialog(Clone)");
    }

    // Level 1 from the Play tip.
    WaitFor("guide(Clone)/btn_Play");
    Tap("guide(Clone)/btn_Play");
    PlayLevel(true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Wallet().gameLevel, 2);
    EXPECT_FALSE(IsShown("guide(Clone)/guideNode"));

    // On through the first room on won coins alone.
    ASSERT_EQ(Progress().selectRoom, 0);
    FurnishRoom([&](int cost) {
        while (Wallet().gold < cost && !HasFatalFailure())
            PlayLevel();
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Progress().currentLevel, 0);
    EXPECT_EQ(Progress().currentRoom, 1);
    ASSERT_TRUE(IsShown("sceneGrid/Scene1(Clone)"));
    EXPECT_TRUE(CanTap("MainPanel/btn_Play"));
    // Every dialog so far has been played: the opening, the first step's, the tenth's, the finished
    // room's and the second room's.
    EXPECT_EQ(Single().storySection, 5);

    // A first purchase in the second room.
    while (Wallet().gold < DearestStep() && !HasFatalFailure())
        PlayLevel();
    BuyStep(2);
    ExpectStylesShown();
    const Json before = Save();

    Restart();
    WaitFor("menu/play", 30);
    Tap("menu/play");
    WaitUntil([&] { return AtHome(); });
    Settle();
    const Json after = Save();
    EXPECT_EQ(after["gameProgress"], before["gameProgress"]);
    EXPECT_EQ(after["walletData"]["gold"], before["walletData"]["gold"]);
    EXPECT_EQ(after["walletData"]["gameLevel"], before["walletData"]["gameLevel"]);
    EXPECT_EQ(after["singleData"]["storySection"], before["singleData"]["storySection"]);
    ExpectStylesKept();
    ASSERT_TRUE(IsShown("sceneGrid/Scene1(Clone)"));
    ExpectStylesShown();

    // The first room, through the chooser, in the styles that were picked.
    Tap("btn_Home");
    WaitFor("houseScroll/content/house0");
    Tap("houseScroll/content/house0");
    WaitFor("btn_Enter");
    Tap("btn_Enter");
    WaitUntil([&] { return IsShown("sceneGrid/Scene0(Clone)") && AtHome(); });
    Settle();
    EXPECT_TRUE(Room().currentSteps.empty());
    ExpectStylesShown();
}

TEST_F(HomeJourney, EveryChapterRoomIsFurnishedToTheEndOfTheLastChapter) {
    Wallet().gameLevel = 30;
    Single().storySection = 2;
    LoadScene("Main");
    WaitUntil([&] { return AtHome(); });
    Settle();
    const int chapters = static_cast<int>(Chapters().size()) - 1;
    int rooms = 0;
    for (int chapter = 0; chapter < chapters; ++chapter) {
        for (int room = 0; room < Chapters()[chapter].roomLength; ++room, ++rooms) {
            SCOPED_TRACE(fmt::format("room {}-{}", chapter, room));
            ASSERT_EQ(Progress().selectLevel, chapter);
            ASSERT_EQ(Progress().selectRoom, room);
            ASSERT_TRUE(IsShown(fmt::format("sceneGrid/Scene{}(Clone)", room)));
            FurnishRoom([&](int cost) { Ask(fmt::format("set walletData.gold {}", cost)); });
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    EXPECT_EQ(rooms, kChapterRooms);
    // The frontier rests on the placeholder, and the last room stays on screen.
    EXPECT_EQ(Progress().currentLevel, chapters);
    EXPECT_EQ(Progress().currentRoom, 0);
    EXPECT_TRUE(AtHome());
    EXPECT_TRUE(CanTap("MainPanel/btn_Play"));
    EXPECT_EQ(Single().storySection, 5);

    // The thirteenth: the running event's holiday room, on the coins that its levels drop.
    Progress().festivalIndex = kHolidayRoom;
    SaveManager::Instance().AddFestivalCoin(1, kHolidayRoom);
    Tap("btn_Home");
    WaitFor("holidayBtn");
    Tap("holidayBtn");
    // The cards open on the first, of a past event: the running one is further on.
    Wait(0.5);
    Drag({900, 360}, {300, 360});
    Wait(1);
    WaitFor(fmt::format("houseScroll/content/house{}", kHolidayRoom));
    Tap(fmt::format("houseScroll/content/house{}", kHolidayRoom));
    Wait(0.6);
    WaitFor("btn_Enter");
    Tap("btn_Enter");
    WaitUntil([&] { return Globals().isFestivalRoom && AtHome(); });
    Settle();
    ASSERT_TRUE(IsShown(fmt::format("sceneGrid/Scene{}(Clone)", kHolidayRoom)));
    int price = 0;
    for (const Ref<StepObj>& item : Room().steps)
        price += item->selfStep->cost;
    EXPECT_EQ(Room().steps.size(), 19u);
    EXPECT_EQ(price, 5740);
    FurnishRoom([&](int cost) {
        SaveManager::Instance().AddFestivalCoin(cost - Coins(), kHolidayRoom);
        Raise(EventType::ON_FESTIVAL_CHANGED);
    });
    ASSERT_FALSE(HasFatalFailure());
    // It leads nowhere: the chapters' frontier stays, and the event's coin drops stop.
    EXPECT_EQ(Prefs().GetInt("baby_room_compelte"), 1);
    EXPECT_FALSE(Globals().OpenFestivalActive);
    EXPECT_EQ(Progress().currentLevel, chapters);
    EXPECT_TRUE(Globals().isFestivalRoom);
    EXPECT_TRUE(CanTap("MainPanel/btn_Play"));
    ExpectStylesKept();
}

}  // namespace
}  // namespace hearthside
