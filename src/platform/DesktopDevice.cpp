/*
 * Answers the game's questions about time, language, region, identity and network from the system.
 * Language and region are both read from the environment by `SystemLocale` at each call, while the
 * unique id is kept in memory and in a file once it is known. `Now` is `UtcNow` moved by the local
 * offset.
 */
#include "platform/DesktopDevice.h"

#include <algorithm>
#include <clocale>
#include <ctime>
#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>
#include <random>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "platform/QuietTerminal.h"
#include "platform/Sdl.h"

namespace hearthside {
namespace {

constexpr std::size_t kIdLength = 32;

struct Locale {
    std::string language = "en";
    std::string region = "US";
};

/// From the likes of "zh_TW.UTF-8", in the first of the usual variables that is set.
Locale SystemLocale() {
    // The order is that of precedence, and a variable set to nothing counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0')
            continue;
        // Cuts off the character set or modifier: "de_DE@euro" becomes "de_DE".
        const std::string name(value, std::strcspn(value, ".@"));
        const std::size_t split = name.find('_');
        Locale locale{.language = name.substr(0, split)};
        // Only a region of two characters is taken: "zh_TW" has its split at 2 and a length of 5.
        // "es_419" or a bare "C" keeps the default "US".
        if (split != std::string::npos && name.size() == split + 3)
            locale.region = name.substr(split + 1);
        return locale;
    }
    return {};
}

}  // namespace

DateTime DesktopDevice::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds and includes daylight saving: 3600 for a place one hour ahead of
    // UTC.
    return UtcNow().Plus(static_cast<double>(local.tm_gmtoff));
}

DateTime DesktopDevice::UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The system clock counts from 1970, so the ticks up to that date are added to reach the zero
    // of `DateTime`.
    return {DateTime::Of(1970, 1, 1).ticks + std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

Language DesktopDevice::SystemLanguage() {
    static const std::map<std::string, Language> kByCode{{"ja", Language::Japanese},
                                                         {"ko", Language::Korean},
                                                         {"es", Language::Spanish},
                                                         {"de", Language::German},
                                                         {"fr", Language::French}};
    const auto [language, region] = SystemLocale();
    if (language == "zh") {
        // The region decides the script. A bare "zh" has the default region and so gets Simplified
        // Chinese.
        const bool isTraditional = region == "TW" || region == "HK" || region == "MO";
        return isTraditional ? Language::TraditionalChinese : Language::SimplifiedChinese;
    }
    const auto found = kByCode.find(language);
    return found != kByCode.end() ? found->second : Language::English;
}

std::string DesktopDevice::Region() {
    return SystemLocale().region;
}

std::string DesktopDevice::UniqueId() {
    if (!m_id.empty())
        return m_id;
    // The length is the only check. A file cut short, or one with a line break added and so 33
    // bytes long, is replaced by a new id.
    if (const auto kept = ReadFile(m_idFile); kept && kept->size() == kIdLength)
        return m_id = *kept;
    std::random_device random;
    // Each draw gives 32 bits, padded to eight hex digits, so four rounds make exactly 32.
    while (m_id.size() < kIdLength)
        m_id += fmt::format("{:08x}", random());
    // An id that can't be kept still serves for this run.
    std::ignore = WriteFileAtomically(m_idFile, m_id);
    return m_id;
}

// Tells only that some link is up, not that the internet can be reached.
Reachability DesktopDevice::Network() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return Reachability::None;
    const Handle<ifaddrs, freeifaddrs> links(first);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // The loopback link runs without any network too, so it must not count.
        if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK))
            return Reachability::LocalNetwork;
    }
    return Reachability::None;
}

void DesktopDevice::ShowRefusal(const std::string& text, const std::string& english) {
    // SDL's box draws in the character set of the environment's locale, and only in UTF-8 are all our
    // letters in it.
    const std::string previous = setlocale(LC_CTYPE, nullptr);
    // The environment's locale is set just long enough to read its character set; the next line
    // puts the old one back for the rest of the program.
    const bool isUnicode = setlocale(LC_CTYPE, "") && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    setlocale(LC_CTYPE, previous.c_str());
    // Plain ASCII can be shown in any usual character set. A single letter such as "é" has its
    // high bit set and, outside UTF-8, makes the box fall back to `english`.
    const bool isAscii = std::ranges::all_of(text, [](char letter) { return (letter & 0x80) == 0; });
    // Without a display this fails, and the standard error stream has already said it all.
    const QuietTerminal quiet;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hearthside",
                             (isUnicode || isAscii ? text : english).c_str(), nullptr);
}

}  // namespace hearthside
