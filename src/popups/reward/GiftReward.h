#pragma once

#include "engine/scene/Node.h"

namespace hearthside {

/// A gift box that opens, two seconds after it is shown, into the reward popup. Closing that popup
/// raises `SET_PROGRESS`.
class GiftReward : public Component {
public:
    /// `type` is the bundle, from 1 to 6; any other is empty.
    void Init(int type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OpenBox();

    int m_rewardType = 0;
    bool m_isOpened = false;
};

}  // namespace hearthside
