#include "engine/Application.h"
#include "match3/GameControl.h"
#include "match3/model/ColourBag.h"

namespace hearthside {

void GameControl::SetShowList() {
    FillColourBag(board);
}

int GameControl::GetBoxType() {
    return DrawColour(board, App().rulesRandom);
}

void GameControl::RecoverBoxType(int type) {
    ReturnColour(board, type);
}

}  // namespace hearthside
