#pragma once

#include "framework/ui/Popup.h"
#include "popups/ReturningPage.h"

namespace hearthside {

/// A page that tells how the season's track works, its lines coming in one by one. A tap anywhere on it
/// gives the track back.
class GoldPassGuide : public Popup, public ReturningPage {
public:
    static void Describe(Schema& schema);

protected:
    void OnStart() override;

private:
    void OnTap();

    bool m_isguide = true;
};

}  // namespace hearthside
