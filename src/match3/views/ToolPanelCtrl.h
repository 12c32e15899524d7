#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace hearthside {

/// The description of an in-level tool: a card that slides in where the goals stand while the tool is
/// armed, over a dimmed screen on which the tool's own button is lifted. For a locked tool it only says
/// from which level the tool can be used, and goes with the next release or after two seconds.
class ToolPanelCtrl : public Component {
public:
    static void Describe(Schema& schema);

    /// Shows tool `i` armed, with its button lifted above the dimming.
    void ShowPanel(int i, const NodeRef& button);
    void HidePanel();
    void ShowLockPanel(int i);

    Ref<Image> toolImage;
    Ref<Node> frame;
    std::vector<Sprite> toolSps;
    /// The button lifted onto the panel.
    Ref<Node> toolBg;
    Ref<Text> nameText;
    Ref<Text> detailText;
    /// Language keys, by tool.
    std::vector<std::string> nameStr;
    std::vector<std::string> detailStr;
    /// The locked-tool panel is up.
    bool isShow = false;

protected:
    void OnStart() override;

private:
    /// Shows the card of tool `i` and fades the panel's picture to `dimming`.
    void SlideIn(int i, float dimming);
    void SetDimming(float alpha, double seconds);
    void AutoHidePanel();

    bool m_isOpeningRelease = false;
    TaskHandle m_autoHide;
    TaskHandle m_release;
};

}  // namespace hearthside
