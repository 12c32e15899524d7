#pragma once

#include <set>

#include "engine/host/Host.h"
#include "platform/CurlHttpClient.h"
#include "platform/video/SdlGraphics.h"

namespace hearthside {

/// A device that is whatever a test says. Its time zone is UTC unless `utcOffsetSeconds` says otherwise.
struct VirtualDevice : Device {
    DateTime now;
    int utcOffsetSeconds = 0;
    Language language = Language::English;
    std::string region = "US";
    Reachability network = Reachability::LocalNetwork;
    /// The texts of the message boxes shown so far.
    std::vector<std::string> refusals;

    DateTime Now() override { return now; }
    DateTime UtcNow() override { return now.Plus(-utcOffsetSeconds); }
    Language SystemLanguage() override { return language; }
    std::string Region() override { return region; }
    std::string UniqueId() override { return "playtest-device"; }
    Reachability Network() override { return network; }
    void ShowRefusal(const std::string& text, const std::string&) override { refusals.push_back(text); }
};

struct SilentSpeakers : Speakers {
    /// The resource path of what is looping; empty for nothing.
    std::string music;

    void Play(const SoundFile&, float) override {}
    void PlayMusic(const SoundFile& file) override { music = file.path; }
    void StopMusic() override { music.clear(); }
};

/// Real HTTP, but only to the addresses that it is told of; other requests fail. Every answer arrives
/// in the next frame, however long that takes, so that runs repeat exactly.
class FencedHttpClient : public HttpClient {
public:
    /// A URL, or a host with or without its port.
    void Allow(std::string_view address);

    void Get(const std::string& url, double timeoutSeconds, Callback done) override;
    void Poll() override;

private:
    std::set<std::string, std::less<>> m_hosts;
    std::vector<Callback> m_refused;
    CurlHttpClient m_client;
};

/// A machine without a window, sound or a clock of its own. Its fonts and its renderer are the real ones.
struct VirtualHost {
    SdlFonts fonts;
    SdlGraphics graphics{fonts};
    SilentSpeakers speakers;
    FencedHttpClient http;
    VirtualDevice device;

    Host Get() { return {graphics, fonts, speakers, http, device}; }
};

}  // namespace hearthside
