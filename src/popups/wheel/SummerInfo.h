#pragma once

#include "framework/ui/Popup.h"
#include "popups/ReturningPage.h"

namespace hearthside {

/// The spin wheel's info page: how the event works, and a way on to the next level.
class SummerInfo : public Popup, public ReturningPage {
public:
    static void Describe(Schema& schema);

protected:
    void OnStart() override;

private:
    void OnClose();
    void OnGoClick();
};

}  // namespace hearthside
