#pragma once

#include "engine/widgets/Button.h"

namespace hearthside {

/// The two tabs of the room chooser: the chapters' rooms, and the holiday rooms. Each tab is a button whose
/// first child is its image and second its label; the marker moves under the chosen one.
class HomeTab : public Component {
public:
    static void Describe(Schema& schema);

    void SetDesignAction(Callback action) { m_designAction = std::move(action); }
    void SetHolidayAction(Callback action) { m_holidayAction = std::move(action); }

    void OnDesignClick();
    void OnHolidaynClick();

protected:
    void OnStart() override;

private:
    /// Shows one tab as chosen and the other not, without moving the marker.
    void Choose(bool isDesign);

    Ref<Button> designBtn;
    Ref<Button> holidayBtn;
    Ref<Node> selectObj;
    std::vector<Sprite> designSps;
    std::vector<Sprite> holidaySps;
    Callback m_designAction;
    Callback m_holidayAction;
    /// That of a chosen tab's label, as the template gives it.
    Colour m_outline;
};

}  // namespace hearthside
