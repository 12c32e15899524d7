#pragma once

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

namespace hearthside {

/// The few things that popups and offers ask of the home screen, which lies in a layer above them.
/// Most of them can also open over a level, so they look for it first:
///
///     if (const Ref<HomeScreen> home = HomeScreen::Current())
///         home->EndTimedOffer();
class HomeScreen : public Component {
public:
    /// Tests false while another scene is shown.
    static Ref<HomeScreen> Current() { return Singletons().Get<Ref<HomeScreen>>(); }

    /// Takes the time off the running pack offer, so that its badge goes at its next tick.
    virtual void EndTimedOffer() = 0;
    virtual void HideReserveButton() = 0;
    /// The side bar's buttons of the two holiday offers.
    virtual void HideMomoButton() = 0;
    virtual void HideBabyButton() = 0;
    /// Enters the holiday room `GameProgress::festivalRoom`.
    virtual void JumpToFestivalScene() = 0;

protected:
    void BecomeCurrent() { Singletons().Get<Ref<HomeScreen>>() = this; }
};

}  // namespace hearthside
