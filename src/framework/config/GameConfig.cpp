/*
 * Loads the chapter list at first use and keeps it for later callers.
 */
#include "framework/config/GameConfig.h"

#include "framework/config/LoadConfig.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveRepair.h"

namespace hearthside {

void GameConfig::Load() {
    // A list with chapters marks the load as done; after a failed one the list is still empty, so
    // the next call tries again.
    if (!m_levelConfig.levels.empty())
        return;
    if (const std::shared_ptr<Bundle> bundle = App().GetResources().OpenBundle("/levelconfig"))
        m_levelConfig = LoadConfig<LevelConfig>("LevelConfig", *bundle);
    ClampToChapters(Progress(), m_levelConfig);
}

const LevelConfig& GameConfig::GetLevelConfig() {
    Load();
    return m_levelConfig;
}

}  // namespace hearthside
