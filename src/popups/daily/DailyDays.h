#pragma once

#include "engine/scene/Schema.h"

namespace hearthside {

/// The calendar's cards, one for each day of the cycle. Days count from 1, and others are ignored.
class DailyDays : public Component {
public:
    static void Describe(Schema& schema);

    /// Lights a day up as the one that waits to be claimed.
    void WillRewarding(int day);
    /// Puts the claimed mark on a day.
    void AddTick(int day);
    /// Turns the day that is lit into a claimed one, with a burst of stars.
    void ClaimToday();

protected:
    void OnStart() override;

private:
    Ref<Node> Card(int day) const;

    std::vector<Ref<Node>> m_dayItems;
    /// The claimed mark to copy; the last two days, whose cards have other shapes, have their own pictures.
    Ref<Node> m_objGrey;
    Sprite m_grey7;
    Sprite m_grey8;
    /// Today's card, on days 1 to 6, on day 7 and on day 8.
    Sprite m_bgSp2;
    Sprite m_bgSp7;
    Sprite m_bgSp8;

    int m_today = 0;
    Sprite m_curDayBgSp;
};

}  // namespace hearthside
