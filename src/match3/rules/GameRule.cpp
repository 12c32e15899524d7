/*
 * Binds a rule object to its controller and that controller's board.
 */
#include "match3/rules/GameRule.h"

#include "match3/GameControl.h"

namespace hearthside {

GameRule::GameRule(GameControl& control) : gameControl(control), board(control.board) {}

}  // namespace hearthside
