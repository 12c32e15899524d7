#pragma once

#include "engine/widgets/Image.h"
#include "framework/save/GameProgress.h"
#include "home/room/Step.h"

namespace hearthside {

class OpenBuyButton;

/// An item of a room. Its pivot is its spot, so its position is where its buttons, its bubble and its
/// effects go. It may have a twin: a second picture elsewhere in the drawing order, which follows it.
class StepObj : public Component {
public:
    static void Describe(Schema& schema);

    /// Whether the lock is off that an item's tap puts, for a moment, on all items and on the style bar's
    /// background; so a double tap neither opens two bars nor closes the one it opened.
    static bool IsTouchFree();

    Ref<Step> selfStep;
    Ref<Image> image;
    /// Its restyle button.
    Ref<OpenBuyButton> openBuyButton;
    bool touchEnable = true;

    /// Shows it as its record has it: in its style if it is bought, and otherwise not at all.
    void ShowRecord(const StepData& record);
    void ShowStyle(int style);
    int ShownStyle() const { return m_style; }
    /// Its place at rest, in the room.
    Vec2 Spot() const { return m_spot; }

    void Arrange() override;

protected:
    void OnBound() override;
    void OnCreate() override;
    void OnEnable() override { ShowTwin(true); }
    void OnDisable() override { ShowTwin(false); }

private:
    void OnButtonClick();
    void ShowTwin(bool isShown);

    Vec2 m_spot{};
    int m_style = 0;
    Ref<Image> m_otherImg;
    std::vector<Sprite> m_otherSps;
};

}  // namespace hearthside
