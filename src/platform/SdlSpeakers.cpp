/*
 * Plays sounds and music by posting jobs to one worker, which runs them in order, so a sound is
 * loaded before its first play. File bytes are read on the calling side, which also remembers the
 * paths already posted. Without a device there is no mixer, and a call then does nothing.
 */
#include "platform/SdlSpeakers.h"

#include <algorithm>

#include "platform/QuietTerminal.h"

namespace hearthside {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kAny = -1;
constexpr int kForever = -1;

/// A free voice, or else the one that has been sounding longest.
int VoiceToUse() {
    const int free = Mix_GroupAvailable(kAny);
    // A voice can fall silent between the two calls, and then no oldest one is found: the -1
    // becomes voice 0.
    return free >= 0 ? free : std::max(Mix_GroupOldest(kAny), 0);
}

}  // namespace

// The worker is declared after the mixer and so is joined before this runs. Music and sounds must
// be freed while the audio is still open.
SdlSpeakers::Mixer::~Mixer() {
    music.reset();
    sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

SdlSpeakers::SdlSpeakers() {
    const QuietTerminal quiet;
    if (!m_audio.emplace(SDL_INIT_AUDIO) || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0)
        return;
    Mix_AllocateChannels(kVoices);
    m_mixer = std::make_unique<Mixer>();
}

void SdlSpeakers::Play(const SoundFile& sound, float volume) {
    if (!HasDevice())
        return;
    if (m_soundsRead.insert(sound.path).second) {
        m_worker.Post([this, path = sound.path, bytes = sound.readFile()] {
            m_mixer->sounds[path].reset(Mix_LoadWAV_RW(StreamOf(bytes).get(), SDL_FALSE));
        });
    }
    m_worker.Post([this, path = sound.path, volume] {
        const int voice = VoiceToUse();
        // A volume of 0.5 gives 64 of the mixer's 128, and 1.5 is held at 128.
        Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
        Mix_PlayChannel(voice, m_mixer->sounds.at(path).get(), 0);
    });
}

void SdlSpeakers::PlayMusic(const SoundFile& music) {
    if (!HasDevice())
        return;
    m_worker.Post([this, bytes = music.readFile()]() mutable {
        // Music streams from its bytes, so it must end before they do.
        m_mixer->music.reset();
        m_mixer->musicBytes = std::move(bytes);
        // The stream points into `musicBytes`, so the bytes must reach their final place first.
        m_mixer->musicStream = StreamOf(m_mixer->musicBytes);
        m_mixer->music.reset(Mix_LoadMUS_RW(m_mixer->musicStream.get(), SDL_FALSE));
        Mix_PlayMusic(m_mixer->music.get(), kForever);
    });
}

void SdlSpeakers::StopMusic() {
    if (HasDevice())
        m_worker.Post([this] { m_mixer->music.reset(); });
}

void SdlSpeakers::PauseMusic(bool isPaused) {
    if (HasDevice())
        m_worker.Post(isPaused ? Mix_PauseMusic : Mix_ResumeMusic);
}

}  // namespace hearthside
