#pragma once

#include "engine/core/Registry.h"
#include "framework/config/LevelConfig.h"

namespace hearthside {

/// The chapter list, through which the whole game reads it.
class GameConfig : public BaseSingleton<GameConfig> {
public:
    /// Reads it from its bundle, unless that is done, and brings the player's progress within it.
    void Load();
    /// Loads it if need be. It is empty if its bundle is missing or damaged.
    const LevelConfig& GetLevelConfig();

private:
    LevelConfig m_levelConfig;
};

/// The chapters in order; the last is the placeholder.
inline const std::vector<LevelData>& Chapters() {
    return GameConfig::Instance().GetLevelConfig().levels;
}

}  // namespace hearthside
