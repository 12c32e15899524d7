/*
 * Keeps the day's count of videos in the save fields that the subclass names in its `Allowance`,
 * and redraws the bar, the text and the button from it.
 */
#include "popups/video/DailyVideoOffer.h"

#include "engine/Application.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/Utils.h"

namespace hearthside {

void DailyVideoOffer::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("img_bar", &DailyVideoOffer::m_imgBar);
    schema.Field("text_count", &DailyVideoOffer::m_textCount);
    schema.Field("btn_watch", &DailyVideoOffer::m_btnWatch);
    schema.Handler("OnVideoClick", &DailyVideoOffer::OnVideoClick);
}

void DailyVideoOffer::OnStart() {
    Popup::OnStart();
    Utils::popScale(m_btnWatch, 0.2, Utils::WideFactor());
    // Only the count is cleared here. The new day is written by `CountVideo`, so until a video is
    // counted a further opening just clears a count that is already 0.
    if (Single().*m_allowance.day != Now().DayOfYear())
        Single().*m_allowance.count = 0;
    ShowCount();
}

// The day is stored together with the count, so that a later opening on the same day keeps it.
void DailyVideoOffer::CountVideo() {
    Single().*m_allowance.day = Now().DayOfYear();
    ++(Single().*m_allowance.count);
    RequestSave();
    ShowCount();
}

bool DailyVideoOffer::IsUsedUp() const {
    return Single().*m_allowance.count >= m_allowance.videoMax;
}

void DailyVideoOffer::ShowCount() {
    const int count = Single().*m_allowance.count;
    // After 2 of 5 videos the bar is at 0.4 and the text reads 2/5; at 5 the button stops
    // responding.
    m_imgBar->fill = static_cast<float>(count) / static_cast<float>(m_allowance.videoMax);
    m_textCount->SetText(fmt::format("{}/{}", count, m_allowance.videoMax));
    m_btnWatch->interactable = !IsUsedUp();
}

}  // namespace hearthside
