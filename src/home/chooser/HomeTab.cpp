/*
 * Switches between two tabs by swapping their pictures and label colours, moving a marker and
 * calling the action the owner has set. Choose repaints both tabs together, so one looks chosen
 * and the other does not. The actions run on taps alone; the choice made at the start does not
 * call them.
 */
#include "home/chooser/HomeTab.h"

#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace hearthside {
namespace {

const Registration<HomeTab> kRegistration("HomeTab");

constexpr Colour kChosenLabel = Colour::FromBytes(255, 255, 255);
constexpr Colour kOtherLabel = Colour::FromBytes(103, 37, 187);

// Relies on the order of the tab's children: the picture is child 0, the label child 1. Without a
// label the result is null.
Ref<Text> LabelOf(const Button& tab) {
    const Ref<Node> label = tab.GetNode().Child(1);
    return label ? label->Get<Text>() : nullptr;
}

// Picture 1 is for the chosen state and 0 for the other; with fewer than two the image is left
// alone.
void ShowTab(Button& tab, const std::vector<Sprite>& sprites, bool isChosen, Colour outline) {
    const Ref<Node> picture = tab.GetNode().Child(0);
    if (const Ref<Image> image = picture ? picture->Get<Image>() : nullptr; image && sprites.size() >= 2)
        image->sprite = sprites[isChosen ? 1 : 0];
    if (const Ref<Text> text = LabelOf(tab)) {
        text->colour = isChosen ? kChosenLabel : kOtherLabel;
        text->outline = isChosen ? outline : kClear;
    }
}

}  // namespace

void HomeTab::Describe(Schema& schema) {
    schema.Field("designBtn", &HomeTab::designBtn);
    schema.Field("holidayBtn", &HomeTab::holidayBtn);
    schema.Field("selectObj", &HomeTab::selectObj);
    schema.Field("designSps", &HomeTab::designSps);
    schema.Field("holidaySps", &HomeTab::holidaySps);
}

void HomeTab::OnStart() {
    designBtn->clicked.Connect(this, [this] { OnDesignClick(); });
    holidayBtn->clicked.Connect(this, [this] { OnHolidaynClick(); });
    // Read before Choose repaints the labels. The design tab's outline then serves for whichever
    // tab is chosen, since the other one's is cleared.
    if (const Ref<Text> label = LabelOf(*designBtn))
        m_outline = label->outline;
    Choose(true);
}

void HomeTab::Choose(bool isDesign) {
    ShowTab(*designBtn, designSps, isDesign, m_outline);
    ShowTab(*holidayBtn, holidaySps, !isDesign, m_outline);
}

void HomeTab::OnDesignClick() {
    selectObj->SetLocalPosition(designBtn->GetNode().LocalPosition());
    Choose(true);
    // An action that was not set is skipped, and the tab still changes its look.
    if (m_designAction)
        m_designAction();
}

void HomeTab::OnHolidaynClick() {
    selectObj->SetLocalPosition(holidayBtn->GetNode().LocalPosition());
    Choose(false);
    if (m_holidayAction)
        m_holidayAction();
}

}  // namespace hearthside
