// The tool bar's buttons, which the tools bring later.

#include "match3/rules/GameGuide.h"

namespace hearthside {

Ref<Node> GameGuide::ToolButton(int) const {
    return nullptr;
}

}  // namespace hearthside
