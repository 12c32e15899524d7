#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/config/Reward.h"

namespace hearthside {

/// The summer wheel: 100 festival coins buy one spin of eight sectors, each with its own chance.
/// Closing the wheel or asking for its info page while it turns waits for the result, so that the
/// coins paid always bring their prize.
class SummerTime : public Component {
public:
    static constexpr int kSpinPrice = 100;
    static constexpr std::array<int, 8> kWeights{10, 10, 20, 5, 15, 10, 20, 10};

    struct Prize {
        RewardCode type;
        float num;
    };
    static constexpr std::array<Prize, 8> kPrizes{{
        {RewardCode::Diamond, 100},
        {RewardCode::Hammer, 1},
        {RewardCode::UnlimitedLives, 1.0F / 6},
        {RewardCode::Bomb, 1},
        {RewardCode::BringRocket, 1},
        {RewardCode::BringColor, 1},
        {RewardCode::Pinwheel, 1},
        {RewardCode::BringBomb, 1},
    }};

    static void Describe(Schema& schema);
    /// The sector that a draw from 0 to 99 lands on: the first whose running sum reaches it.
    static int SectorOf(int draw);

    /// The last sector drawn.
    int rewardNo = 0;

protected:
    void OnStart() override;

private:
    enum class Waiting { Nothing, Close, Info };

    void OnSpinEvent();
    void OnCloseEvent();
    void OnInfoEvent();
    void OnSpinEnd();
    void OpenResult();
    void OpenInfo();
    void ResetWheel();

    Ref<Node> m_panObj;
    Ref<Node> m_jiantouObj;
    Ref<Button> m_spinBtn;
    Ref<Text> m_summerNumText;
    Ref<Node> m_shanyishan;

    bool m_isSpinning = false;
    Waiting m_waiting = Waiting::Nothing;
};

}  // namespace hearthside
