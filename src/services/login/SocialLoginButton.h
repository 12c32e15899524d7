#pragma once

#include "engine/widgets/Text.h"

namespace hearthside {

/// The start menu's button that logs in and out. A login fetches the cloud copy of the save, and each
/// appearance of the button brings a logged-in player's copy up to date.
class SocialLoginButton : public Component {
public:
    static void Describe(Schema& schema);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Login();
    void LoginOkEvent();
    void AuthCallback();
    void ShowState(bool isLoggedIn);

    Sprite m_loginSp;
    Sprite m_logoutSp;
    Ref<Text> m_logTxt;
    Colour m_loginOutline;
};

}  // namespace hearthside
