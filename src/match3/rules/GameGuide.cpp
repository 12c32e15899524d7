#include "match3/rules/GameGuide.h"

namespace hearthside {

bool GameGuide::ShowGuide() {
    return false;
}

}  // namespace hearthside
