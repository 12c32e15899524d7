/*
 * Keeps the login as a user id in memory and in a file, which the constructor reads back on the
 * next run. `LogIn` reports itself hidden while its sheet is up and visible again when that
 * closes, and only then settles the login. Its callback carries no result, so the caller learns
 * the outcome from `UserId`.
 */
#include "platform/standins/LocalSocial.h"

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "platform/standins/Sheet.h"

namespace hearthside {

LocalSocial::LocalSocial() : StandIn("social"), m_loginFile(App().Config().dataFolder / "social-login") {
    if (const Result<std::string> userId = ReadFile(m_loginFile))
        m_userId = *userId;
}

void LocalSocial::Initialize(Callback done, std::function<void(bool)> visibilityChanged) {
    m_visibilityChanged = std::move(visibilityChanged);
    Answer([this, done = std::move(done)] {
        // The callback follows a failed start too, and `IsInitialized` tells the two apart.
        m_isInitialized = !Fails("start");
        done();
    });
}

void LocalSocial::LogIn(const std::vector<std::string>& readPermissions, Callback done) {
    Report("login", {{"permissions", readPermissions}});
    const std::string profile = App().Config().Setting("socialUserId");
    const Sheet& form = Sheet::Open("StandIns/LoginSheet", [=, this](Sheet& sheet, bool isAccepted) {
        sheet.Close();
        m_visibilityChanged(true);
        Answer([=, this] {
            // A cancelled or failed login leaves an earlier user id as it was.
            if (isAccepted && !Fails("login"))
                Remember(profile);
            done();
        });
    });
    form.SetText("profile", profile);
    m_visibilityChanged(false);
}

void LocalSocial::Remember(const std::string& userId) {
    m_userId = userId;
    if (const Result<> written = WriteFileAtomically(m_loginFile, userId); !written)
        LogError("The login holds for this run only: {}", written.Reason());
}

void LocalSocial::LogOut() {
    m_userId.reset();
    std::error_code ignored;
    // This overload doesn't throw, and a file that isn't there is no error to it.
    std::filesystem::remove(m_loginFile, ignored);
}

void LocalSocial::LogAppEvent(std::string_view name, const EventParameters& parameters) {
    ReportEvent(name, parameters);
}

void LocalSocial::LogPurchase(float amount, std::string_view currency) {
    Report("purchase", {{"amount", Amount(amount)}, {"currency", currency}});
}

}  // namespace hearthside
