#pragma once

#include "engine/scene/Input.h"
#include "popups/ReturningPage.h"

namespace hearthside {

/// The mini garden's help page. Its parts come in one after another, and a tap anywhere closes it and
/// gives back the garden when the garden opened it.
class GardenerGuide : public Component, public PressHandler, public ReturningPage {
public:
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnStart() override;
};

}  // namespace hearthside
