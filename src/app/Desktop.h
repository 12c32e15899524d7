#pragma once

#include "app/Game.h"
#include "platform/CurlHttpClient.h"
#include "platform/DesktopDevice.h"
#include "platform/SdlSpeakers.h"
#include "platform/Window.h"
#include "platform/video/SdlGraphics.h"

namespace hearthside {

/// The real host, and the loop that plays a game in its window by the real clock.
class Desktop {
public:
    /// Returns when the player quits.
    static Result<> Play(Options options);

private:
    explicit Desktop(const Options& options) : m_device(options.dataFolder) {}

    Host GetHost() { return {m_graphics, m_fonts, m_speakers, m_http, m_device}; }
    void Loop(Game& game, Window& window);
    void SleepWhileMinimised(Window& window);

    SdlFonts m_fonts;
    SdlGraphics m_graphics{m_fonts};
    SdlSpeakers m_speakers;
    CurlHttpClient m_http;
    DesktopDevice m_device;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

}  // namespace hearthside
