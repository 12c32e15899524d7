// The energy meter: every cleared piece fills it, and a full meter sends a flying piece.

#include "engine/animation/Tweens.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"

namespace hearthside {
namespace {

constexpr int kEnergyFull = 1000;
/// The meter launches once it has more than this.
constexpr int kEnergyLaunch = 960;
/// The meter shows its points from this level on.
constexpr int kEnergyShownFrom = 8;

}  // namespace

void GameControl::SetEnergy() {
    if (Globals().curLevel < kEnergyShownFrom || gameFinish->isWin || m_energyFull || !m_energyImage)
        return;
    Play(FillTo(m_energyImage, static_cast<float>(m_energy) / kEnergyFull, 0.2));
}

bool GameControl::DoFlyEnergy() {
    if (gameFinish->isWin || m_energyFull || m_energy <= kEnergyLaunch)
        return false;
    m_energyFull = true;
    m_energyFull2 = true;
    Tween fill = m_energyImage ? FillTo(m_energyImage, 1, 0.2) : Wait(0.2);
    Play(std::move(fill).Then([this] {
        FlyEnergy();
        if (Single().buyGoldPass)
            After(0.3, [this] { FlyEnergy(); });
    }));
    return true;
}

void GameControl::ResetEnergy() {
    m_energyFull2 = false;
    m_energy = 0;
    Tween empty = m_energyImage ? FillTo(m_energyImage, 0, 0.6) : Wait(0.6);
    Play(std::move(empty).Then([this] { m_energyFull = false; }));
}

void GameControl::FlyEnergy() {
    gameClear->FlyEnergy();
}

}  // namespace hearthside
