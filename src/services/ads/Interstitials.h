#pragma once

/// When an interstitial follows a level: from a remote threshold level on, each time that the moment's
/// counter is a multiple of a remote rate.
namespace hearthside::Interstitials {

/// Counts by the level just played.
void AfterWin();
/// These raise and count by the run's losses and quits.
void AfterLoss();
void AfterQuit();

}  // namespace hearthside::Interstitials
