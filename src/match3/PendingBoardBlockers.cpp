#include "match3/GameControl.h"

// Least stand-ins for what other parts of the level provide, so that the blockers run on their own.
namespace hearthside {

void GameControl::AddBearNum() {
    ++m_bearNum;
    if (m_bearText)
        m_bearText->SetNumber(m_bearNum);
}

}  // namespace hearthside
