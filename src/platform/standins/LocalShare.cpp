/*
 * Copies the picture during the call, shows the player a tip with the outcome, and then answers
 * with "success" or the reason for the failure.
 */
#include "platform/standins/LocalShare.h"

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/Utils.h"

namespace hearthside {
namespace {

std::filesystem::path DefaultFolder() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the data folder then takes its place.
    return (home && *home ? std::filesystem::path(home) : App().Config().dataFolder) / "Pictures/Hearthside";
}

}  // namespace

void LocalShare::SharePhoto(const std::string& fileName, ShareTarget::Answer done) {
    Report("sharePhoto", {{"file", fileName}});
    const Result<> copied = Copy(fileName);
    Utils::showTip(Translate(copied ? "standin_share_saved" : "standin_share_failed"));
    // Both base classes have a member called `Answer`, so the name must say which one is meant.
    StandIn::Answer(
        [done = std::move(done), result = copied ? "success" : copied.Reason()] { done(result); });
}

Result<> LocalShare::Copy(const std::string& fileName) const {
    if (Fails("copy"))
        return Failure{"the picture can't be copied"};
    const Result<std::string> picture = ReadFile(App().Config().dataFolder / fileName);
    if (!picture)
        return Failure{picture.Reason()};
    std::string name = fmt::format("{} {}", Now().Text(), fileName);
    // Some file systems refuse colons, which a written time may contain: "10:30 a.png" becomes
    // "10-30 a.png".
    std::ranges::replace(name, ':', '-');
    return WriteFileAtomically(PathSetting("picturesFolder", DefaultFolder()) / name, *picture);
}

}  // namespace hearthside
