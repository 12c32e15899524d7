#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Result.h"
#include "engine/host/DrawList.h"

/// What the engine asks of the machine that it runs on. `platform/` answers for the desktop.
namespace hearthside {

enum class Language {
    English,
    Japanese,
    TraditionalChinese,
    Korean,
    Spanish,
    German,
    French,
    SimplifiedChinese
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// Draws a frame aside and returns it as a PNG file, without an alpha channel.
    virtual Result<std::string> Capture(const DrawList& frame) = 0;
    /// The alpha of a picture's file at `point`, from 0 to 1 with y down.
    virtual float AlphaAt(const Picture& picture, Vec2 point) = 0;
    /// Says that these will be shown soon, so that their first frame need not wait for them.
    virtual void Preload(const std::vector<Sprite>& pictures) = 0;
};

class Fonts {
public:
    virtual ~Fonts() = default;

    /// Chooses among the regional shapes of the characters that several languages share.
    virtual void SetLanguage(Language language) = 0;
    virtual bool HasGlyph(char32_t code) = 0;
    /// How far the pen moves past `code` when `next` (0 for nothing) follows it, in ems.
    virtual float Advance(char32_t code, char32_t next) = 0;
};

/// A sound file, read only if it is needed.
struct SoundFile {
    std::string path;
    std::function<std::string()> readFile;
};

class Speakers {
public:
    virtual ~Speakers() = default;

    /// Plays a sound once, beside any others. A volume above 1 counts as 1.
    virtual void Play(const SoundFile& sound, float volume) = 0;
    /// Loops a piece of music in place of the one that was playing.
    virtual void PlayMusic(const SoundFile& music) = 0;
    virtual void StopMusic() = 0;
};

struct HttpResponse {
    /// Empty when an answer with a status below 400 arrived.
    std::string error;
    int status = 0;
    /// By name in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
};

/// Plain GET requests that never make a frame wait.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// `done` is called exactly once, from a later `Poll`, unless the client is destroyed first.
    virtual void Get(const std::string& url, double timeoutSeconds, Callback done) = 0;
    /// Called once a frame, on the main thread.
    virtual void Poll() = 0;
};

enum class Reachability { None, Carrier, LocalNetwork };

class Device {
public:
    virtual ~Device() = default;

    virtual DateTime Now() = 0;
    virtual DateTime UtcNow() = 0;
    /// English for a language that the game doesn't have.
    virtual Language SystemLanguage() = 0;
    /// Two capital letters.
    virtual std::string Region() = 0;
    virtual std::string UniqueId() = 0;
    virtual Reachability Network() = 0;
    /// Tells the player why the game can't go on, in a box of the system's own that needs no window of the
    /// game's, and returns once it is closed. `english` stands in for `text` where the system can't show
    /// its letters. Where there is no display, nothing shows.
    virtual void ShowRefusal(const std::string& text, const std::string& english) = 0;
};

/// All of these outlive the application.
struct Host {
    Graphics& graphics;
    Fonts& fonts;
    Speakers& speakers;
    HttpClient& http;
    Device& device;
};

}  // namespace hearthside
