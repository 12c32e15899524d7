/*
 * Shows whether the player is logged in and switches between the two states. OnStart settles the
 * state when the button appears, and Login either logs out or goes through LoginOkEvent to
 * AuthCallback, which stores the user id and fetches the cloud copy. The preference new_version,
 * set at the end of OnStart, marks that this has run before.
 */
#include "services/login/SocialLoginButton.h"

#include "engine/Application.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "framework/language/LoadText.h"
#include "framework/sound/AudioManager.h"
#include "services/SDKApiToolClass.h"
#include "services/cloud/CloudSdk.h"
#include "services/login/ReloginLayer.h"
#include "services/ports/SocialNetwork.h"

namespace hearthside {
namespace {

const Registration<SocialLoginButton> kRegistration("SocialLoginButton");

constexpr Colour kLogoutOutline{0.6F, 0.07F, 0.02F, 1};

}  // namespace

void SocialLoginButton::Describe(Schema& schema) {
    schema.Field("loginSp", &SocialLoginButton::m_loginSp);
    schema.Field("logoutSp", &SocialLoginButton::m_logoutSp);
    schema.Field("logTxt", &SocialLoginButton::m_logTxt);
    schema.Handler("Login", &SocialLoginButton::Login);
}

void SocialLoginButton::OnCreate() {
    // Kept before ShowState first replaces it, so that the logged-out state can bring back the
    // text's own outline.
    m_loginOutline = m_logTxt->outline;
}

void SocialLoginButton::OnStart() {
    SocialNetwork& social = Port<SocialNetwork>();
    // Read before the end of this method stores the key, since both decisions below depend on its
    // earlier absence.
    const bool hasStartedBefore = Prefs().Has("new_version");
    if (social.IsLoggedIn()) {
        if (hasStartedBefore)
            CloudSdk::UpdateUserDataUnlessBehind();
        else
            social.LogOut();
    }
    ShowState(social.IsLoggedIn());

    // Logging out doesn't remove UserId, so without new_version it means that somebody logged in
    // before that key was first stored.
    if (Prefs().Has("UserId") && !hasStartedBefore) {
        Instantiate<ReloginLayer>("Prefabs/FacebookLayer", Canvas())->okAction =
            WhileAlive([this] { LoginOkEvent(); });
    }
    Prefs().Set("new_version", 1);
}

void SocialLoginButton::Login() {
    PlaySound("button");
    if (SocialNetwork& social = Port<SocialNetwork>(); social.IsLoggedIn()) {
        social.LogOut();
        ShowState(false);
    } else {
        LoginOkEvent();
    }
}

void SocialLoginButton::LoginOkEvent() {
    SDKApiToolClass::Instance().isShowAds = true;
    Port<SocialNetwork>().LogIn({"public_profile", "email"}, WhileAlive([this] { AuthCallback(); }));
}

void SocialLoginButton::AuthCallback() {
    // The callback also runs after a cancelled or failed login, so the missing id is what tells
    // those from a success.
    const std::optional<std::string> userId = Port<SocialNetwork>().UserId();
    if (!userId) {
        Log("User cancelled login");
        return;
    }
    Log("user id: {}", *userId);
    Prefs().Set("UserId", *userId);
    CloudSdk::readUserData(*userId);
    ShowState(true);
    SDKApiToolClass::Instance().isShowAds = false;
}

void SocialLoginButton::ShowState(bool isLoggedIn) {
    GetNode().Get<Image>()->sprite = isLoggedIn ? m_logoutSp : m_loginSp;
    m_logTxt->GetNode().Get<LoadText>()->SetKey(isLoggedIn ? "Logout" : "Connect");
    m_logTxt->outline = isLoggedIn ? kLogoutOutline : m_loginOutline;
}

}  // namespace hearthside
