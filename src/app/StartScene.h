#pragma once

#include "engine/time/Routine.h"
#include "engine/widgets/Image.h"

namespace hearthside {

/// The title screen. Its first visit in a run starts the outside services behind a loading bar, and takes a
/// new player straight home; otherwise it shows the start menu.
class StartScene : public Component {
public:
    static void Describe(Schema& schema);

    /// Does nothing after the first time in a run. The country lookup ends with `owner`.
    static void StartServices(const Ref<Object>& owner);
    /// Shows the room reached, and moves on from one that is complete.
    static void CorrectData();

protected:
    void OnStart() override;

private:
    static void GetIpCallBack();

    void FitScreen();
    Routine Load();
    void ShowMenu();
    void ShowUiAni();
    void OnPlayClick();
    void WatchBackKey();

    Ref<Image> m_loadBar;
    Ref<Node> btn_Play;
    Ref<Node> btn_Facebook;
    Ref<Node> obj_bg;
    Ref<Node> obj_character;
    Ref<Node> obj_Logo;

    bool isTouch = false;
    /// What is left of the time in which a second press of the back key quits.
    std::optional<double> m_waitTime;
    float bgscale = 1;
};

}  // namespace hearthside
