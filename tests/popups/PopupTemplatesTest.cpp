#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::IsEmpty;

/// A screen, and what a player taps, in turn, to see all of it and be done with it; nothing for one that
/// goes by itself.
struct Screen {
    std::string_view path;
    std::vector<std::string_view> taps = {"close"};
};

/// The screens of the shop, the offers and the events, each opened as a template alone: no opener has
/// set it up, as happens when one is reached by a button or a path that nobody expected.
const Screen kScreens[] = {
    {"Prefabs/ShopLayer", {"more", "close"}},
    {"PackSell/EpicPack"},
    {"PackSell/LuckyPack"},
    {"PackSell/ValuePack"},
    {"PackSell/WarmPack"},
    {"PackSell/MerryPack"},
    {"PackSell/FuhuoPack"},
    {"GoldReserve/ReserveLayer"},
    {"Prefabs/RewardLayer", {"RewardLayer(Clone)"}},
    {"Prefabs/GiftReward", {"RewardLayer(Clone)"}},
    {"Prefabs/LifeLayer"},
    {"Prefabs/LifeFull"},
    {"Prefabs/VideoCoin"},
    {"FestivalRoom/prefab2/VideoPumpkin"},
    {"Prefabs/VideoFixture"},
    {"Prefabs/DailyLayer"},
    {"Prefabs/Liansheng"},
    {"Prefabs/LianshengTip", {}},
    {"Season/Season"},
    {"Season/BuyGoldPass"},
    {"Season/howto"},
    {"Season/guide", {"guide(Clone)"}},
    {"Season/ActiveGoldPass"},
    {"Prefabs/SettingLayer"},
    {"Prefabs/SetLanguage"},
    {"Prefabs/ContactUs"},
    {"Prefabs/UpdateGame"},
    {"Prefabs/UpdateReward", {"UpdateReward(Clone)/Button"}},
    {"Prefabs/RateLayer"},
    {"Prefabs/MoreGold"},
    {"Prefabs/ComingSoon"},
    {"Prefabs/StartLayer"},
    {"FestivalRoom/prefab/HolidayRoom"},
    {"FestivalRoom/prefab2/RoomGuide"},
    {"PackSell/babyDay"},
    {"FestivalRoom/prefab/libao2"},
    {"FestivalRoom/prefab2/libao1", {"bg/look", "show", "close"}},
    {"FestivalRoom/prefab2/libao2"},
    {"FestivalRoom/prefab2/MoreBear"},
    {"PackSell/ThankPack"},
    {"MiniGarden/MiniGarden"},
    {"MiniGarden/GardenerGuide", {"GardenerGuide(Clone)"}},
    {"PackSell/MiniPack"},
    {"summer/SummerTime"},
    {"summer/SpinReward", {"panel/claim"}},
    {"summer/Howdo"},
};

class PopupTemplates : public GameTest {};

TEST_F(PopupTemplates, EachOpensAloneFitsTheScreenAndCloses) {
    for (const glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
        Restart({.size = size});
        EnsureCanvas();
        for (const auto& [path, taps] : kScreens) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", path, size.x, size.y));
            Open(path);
            Wait(2.5);
            for (const std::string_view tap : taps) {
                EXPECT_THAT(Overflows(), IsEmpty()) << "before " << tap;
                Tap(tap);
                Wait(0.5);
            }
            Wait(1);
            EXPECT_FALSE(IsOpen(path));
            EXPECT_FALSE(IsOpen("Prefabs/RewardLayer"));
            EXPECT_THAT(Problems(), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace hearthside
