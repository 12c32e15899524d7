#pragma once

#include "engine/scene/Node.h"

namespace hearthside {

/// The win-streak badge. It shows once the streak has opened and the streak's levels are reached; below
/// them a streak that was open is dropped.
class StreakTimer : public Component {
public:
    static void Describe(Schema& schema);

    void Show();

protected:
    void OnStart() override { Show(); }

private:
    void OnStreakClick();
};

}  // namespace hearthside
