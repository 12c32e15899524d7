/*
 * Checks what DesktopDevice reports about its user: language and region from the LC_ALL variable,
 * and an id that belongs to the data folder.
 */
#include <gmock/gmock.h>

#include "platform/DesktopDevice.h"
#include "playtest/TemporaryFolder.h"

namespace hearthside {
namespace {

TEST(DesktopDevice, ReadsTheLanguageAndTheRegionFromTheLocale) {
    const std::vector<std::tuple<const char*, Language, const char*>> cases{
        {"de_AT.UTF-8@euro", Language::German, "AT"}, {"zh_TW.UTF-8", Language::TraditionalChinese, "TW"},
        {"zh_CN", Language::SimplifiedChinese, "CN"}, {"pt_BR.UTF-8", Language::English, "BR"},
        {"es_419.UTF-8", Language::Spanish, "US"},    {"C.UTF-8", Language::English, "US"}};
    // One device serves all cases, so the locale has to be read anew with each call.
    DesktopDevice device("");
    for (const auto& [locale, language, region] : cases) {
        // A region that is a number, such as 419, or no region at all gives US, and a language
        // outside the supported ones gives English.
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(device.SystemLanguage(), language) << locale;
        EXPECT_EQ(device.Region(), region) << locale;
    }
    unsetenv("LC_ALL");
}

TEST(DesktopDevice, EachDataFolderKeepsAnIdOfItsOwn) {
    const TemporaryFolder one;
    const TemporaryFolder other;
    const std::string id = DesktopDevice(one.Path()).UniqueId();
    // A second device on the same folder must find the id again, which it can only have from
    // there.
    EXPECT_EQ(DesktopDevice(one.Path()).UniqueId(), id);
    EXPECT_NE(DesktopDevice(other.Path()).UniqueId(), id);
}

}  // namespace
}  // namespace hearthside
