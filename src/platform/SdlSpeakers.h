#pragma once

#include <map>
#include <set>

#include <SDL_mixer.h>

#include "engine/host/Host.h"
#include "platform/Sdl.h"
#include "platform/Worker.h"

namespace hearthside {

/// Sound through the default device, and silence when there is none. Files are decoded and started on
/// a worker, so the first use of a sound never holds up a frame.
class SdlSpeakers : public Speakers {
public:
    SdlSpeakers();

    bool HasDevice() const { return m_mixer != nullptr; }

    void Play(const SoundFile& sound, float volume) override;
    void PlayMusic(const SoundFile& music) override;
    void StopMusic() override;
    /// Holds the music where it is, or lets it go on.
    void PauseMusic(bool isPaused);

private:
    /// The open device and what it plays from. Only the worker touches it.
    struct Mixer {
        ~Mixer();

        std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> sounds;
        std::string musicBytes;
        Stream musicStream;
        Handle<Mix_Music, Mix_FreeMusic> music;
    };

    std::optional<Subsystem> m_audio;
    std::unique_ptr<Mixer> m_mixer;
    std::set<std::string> m_soundsRead;
    Worker m_worker;
};

}  // namespace hearthside
