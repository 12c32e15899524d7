#pragma once

#include "engine/scene/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/config/DialogConfig.h"
#include "home/ControlSlides.h"

namespace hearthside {

/// Plays one dialog of the story over the whole screen: a narrator with picture cards, and speakers on the
/// left and the right. A line is written letter by letter; a tap completes it, and the next tap goes on.
class DialogMgr : public Component, public PressHandler {
public:
    static void Describe(Schema& schema);

    /// Starts that dialog, which counts as a section of the story. `action` runs when it has closed.
    void Init(int index, Callback action);
    /// Covers the room from the first frame.
    void SetFirstBg() { m_bgLayer->colour = kWhite; }

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void NextStep();
    void Advance();
    void InitNarrator(const DialogStep& line);
    void InitSpeaker(const DialogStep& line, Node& box, double secondsPerLetter);
    /// Shows one of the three boxes, or none.
    void ShowOnly(const Ref<Node>& box);
    void ShowBackground(const std::string& picture);
    void ShowCard(const std::string& picture);
    void ScaleBars(float height);

    void Write(const DialogStep& line, Node& box, double delay, double secondsPerLetter);
    void PaintContent();
    void FinishPainting();

    /// What the home screen shows around the room goes while the story plays: the bars would cut it.
    void ShowHomeControls(bool isShown);

    void OnSkipClick();
    void Close();
    void OnGoDestroy();

    Ref<Image> m_bgLayer;
    Ref<Image> m_showImage;
    /// Each box has a child "Text", and a speaker's also an "Image".
    Ref<Node> m_narratorObj;
    Ref<Node> m_leftObj;
    Ref<Node> m_rightObj;
    Ref<Node> m_skipObj;
    Ref<Node> m_topObj;
    Ref<Node> m_bottomObj;
    Ref<ControlSlides> m_homeControls;

    DialogConfig m_config;
    int m_dialogIndex = 0;
    int m_step = 0;
    Callback m_action;
    bool m_canTouch = false;
    /// A narrator's picture is fading out, after which the next line comes by itself.
    bool m_isPictureOut = false;
    /// The label that is being written, if one is, and the number of letters that it will have.
    Ref<Text> m_curText;
    int m_letterCount = 0;
};

}  // namespace hearthside
