/*
 * Ties the level controller to its scene: it starts the level with the scene, builds the rule
 * objects around itself and publishes itself for `Live`. The rules each hold on to this
 * controller's board and state through the reference they are made with.
 */
#include "match3/GameControl.h"

#include "engine/Application.h"
#include "engine/core/Registry.h"
#include "engine/scene/Schema.h"
#include "framework/core/Global.h"

namespace hearthside {
namespace {

const Registration<GameControl> kRegistration("GameControl");

struct LiveLevel : BaseSingleton<LiveLevel> {
    Ref<GameControl> gameControl;
};

}  // namespace

void GameControl::Describe(Schema& schema) {
    DescribeLevelStart(schema);
    DescribeTools(schema);
}

Ref<GameControl> GameControl::Live() {
    return LiveLevel::Instance().gameControl;
}

GameControl::GameControl() = default;
GameControl::~GameControl() = default;

void GameControl::OnStart() {
    StartLevel();
}

void GameControl::MakeRules() {
    gameMatch = std::make_unique<GameMatch>(*this);
    gameDown = std::make_unique<GameDown>(*this);
    gameClear = std::make_unique<GameClear>(*this);
    gameDoObj = std::make_unique<GameDoObj>(*this);
    gameAction = std::make_unique<GameAction>(*this);
    gameFinish = std::make_unique<GameFinish>(*this);
    gameTool = std::make_unique<GameTool>(*this);
    gameGuide = std::make_unique<GameGuide>(*this);
    // Comes last, so whoever finds the controller through `Live` also finds its eight rule
    // objects.
    LiveLevel::Instance().gameControl = this;
}

void GameControl::OnDestroy() {
    Globals().backToMain = true;
}

}  // namespace hearthside
