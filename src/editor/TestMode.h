#pragma once

#include "engine/widgets/Button.h"

namespace hearthside {

/// The developer's level test panel over a level: opens the level editor, plays the next or the previous
/// level, runs the game at double or normal speed, and checks the level's goals against its board.
class TestMode : public Component {
public:
    static void Describe(Schema& schema);

    void EnterEditorScene();
    void EnterNextScene();
    void EnterPreScene();
    void OnSetTimeScale();
    void OnSetTimeNomal();
    void OnVerifyTarget();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// Plays the level that many away from this one, when it has a file; otherwise says so.
    void EnterLevel(int step);
    void Say(std::string_view text, std::string_view key, std::string_view detail = {});

    Ref<Button> m_preBtn;
    Ref<Button> m_nextBtn;
    Ref<Button> m_editBtn;
    Ref<Button> m_timeScaleBtn;
    Ref<Button> m_timeNomalBtn;
    Ref<Button> m_verifyTargetBtn;
    std::string m_messageBox = "Prefabs/MessageBox";
};

}  // namespace hearthside
