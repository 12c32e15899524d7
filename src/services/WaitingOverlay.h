#pragma once

#include "engine/Application.h"

namespace hearthside {

/// Covers the screen with a spinner while an outside service is at work, for `longest` real seconds at most.
inline Ref<Node> ShowWaitingOverlay(double longest) {
    const Ref<Node> overlay = Instantiate("Prefabs/buyLoad", Canvas());
    overlay->UseRealTime();
    overlay->DestroyAfter(longest);
    return overlay;
}

}  // namespace hearthside
