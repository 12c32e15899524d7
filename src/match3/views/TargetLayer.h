#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace hearthside {

/// The banner that introduces a level's goals: a strip slides in with a character, the goal icons
/// pop up on it, and after two seconds it all slides away and the level goes on.
class TargetLayer : public Component {
public:
    static void Describe(Schema& schema);

    /// Slides in, and after two seconds out again; then `action` runs and the banner is gone.
    void ShowAndHide(Callback action);
    void Hide();

    std::vector<Ref<Image>> targetBoxs;
    std::vector<Ref<Text>> targetText;
    Ref<Node> bg;
    Ref<Node> girl;
    Callback m_action;
    float scale = 1;
};

}  // namespace hearthside
