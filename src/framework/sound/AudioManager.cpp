#include "framework/sound/AudioManager.h"

#include <algorithm>

#include "engine/Application.h"

namespace hearthside {
namespace {

/// Just under 0.1 s, so that a sound which is due exactly that much later plays.
constexpr double kBusySeconds = 0.1 - 1e-6;
constexpr int kHighestMatchSound = 8;

}  // namespace

AudioManager::AudioManager()
    : isSound(Prefs().GetInt("is_sound", 1) == 1), isMusic(Prefs().GetInt("is_music", 1) == 1) {}

bool AudioManager::PlaySound(std::string_view name, float volume) {
    if (!isSound)
        return false;
    // Game time stands still under a modal sheet, whose buttons must still sound.
    const double now = App().GameTime().Now();
    double& busyUntil = m_busyUntil[std::string(name)];
    if (now < busyUntil && !App().IsTimeHeld())
        return false;
    busyUntil = now + kBusySeconds;
    App().PlaySound(fmt::format("Audios/{}", name), volume > 0 ? volume : 1);
    return true;
}

void PlaySound(std::string_view name, float volume) {
    AudioManager::Instance().PlaySound(name, volume);
}

void PlayButtonSound() {
    PlaySound("button");
}

void PlayMatchSound(int index) {
    if (index > 0)
        PlaySound(fmt::format("match{}", std::min(index, kHighestMatchSound)));
}

}  // namespace hearthside
