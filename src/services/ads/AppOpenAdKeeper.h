#pragma once

#include "framework/core/SceneSingleton.h"

namespace hearthside {

/// Shows the app-open ad when the player comes back to the game, unless something speaks against it.
class AppOpenAdKeeper : public SceneSingleton<AppOpenAdKeeper> {
public:
    static constexpr std::string_view kNodeName = "SDKInterFaceTool";

    /// Makes the keeper, unless it exists.
    static void Initialize() { Instance(); }

protected:
    void OnStart() override;

private:
    static void OnApplicationPause(bool isPaused);
};

}  // namespace hearthside
