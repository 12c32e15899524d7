#pragma once

#include "home/MainPanel.h"
#include "home/room/StepMgr.h"
#include "playtest/Bot.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

namespace hearthside {

/// A player of the home screen, by pointer wherever the screen allows: what the home journeys share.
class HomePlayer : public GameTest {
protected:
    using GameTest::GameTest;

    bool AtHome() const { return SceneName() == "Main" && MainPanel::Live() && !IsOpen("Prefabs/Loading"); }
    StepMgr& Room() const { return *MainPanel::Live()->stepMgr; }

    /// The first reachable point of a button whose path ends so, among those under `within`, the room's
    /// style bar aside.
    std::optional<Vec2> Find(std::string_view end, std::string_view within = "") const {
        for (const sight::Target& target : sight::Buttons()) {
            if (sight::PathEndsIn(target.path, end) && target.path.find(within) != std::string::npos &&
                target.path.find("selectBtnGrid") == std::string::npos)
                return target.point;
        }
        return std::nullopt;
    }

    /// Closes what opens by itself on the home screen, until it rests.
    virtual void Settle() = 0;

    /// Plays the saved level from the home screen to a win, and comes back. `isOnItsWay` when Play has
    /// been tapped already.
    void PlayLevel(bool isOnItsWay = false) {
        const int level = Wallet().gameLevel;
        for (int attempt = 0; attempt < 6 && Wallet().gameLevel == level; ++attempt) {
            if (!std::exchange(isOnItsWay, false)) {
                Tap("MainPanel/btn_Play");
                WaitFor("StartLayer(Clone)/bg/play");
                Tap("StartLayer(Clone)/bg/play");
            }
            WaitUntil([&] { return SceneName() == "game"; });
            Wait(1);
            if (Bot(*this).Play().outcome == "won") {
                WaitUntil([&] { return IsOpen("Prefabs/WinLayer"); }, 60);
                Wait(1);
                Tap(Vec2{640, 700});
            } else {
                // Out of moves: no revive and no pack; back home to try again.
                for (const std::string_view popup : {"FuhuoLayer", "FuhuoPack", "LoseLayer"}) {
                    WaitFor(fmt::format("{}(Clone)/bg/close", popup), 10);
                    Wait(0.5);
                    Tap(fmt::format("{}(Clone)/bg/close", popup));
                }
                Wallet().energy = 5;
            }
            WaitUntil([&] { return AtHome(); });
            Settle();
        }
        ASSERT_EQ(Wallet().gameLevel, level + 1) << "level " << level << " was never won";
    }
};

}  // namespace hearthside
