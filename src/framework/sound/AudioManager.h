#pragma once

#include <map>
#include <string>

#include "engine/core/Registry.h"

namespace hearthside {

/// Plays sound effects by name. One name starts at most once in 0.1 s, so that twenty pieces which
/// clear together sound like one.
class AudioManager : public BaseSingleton<AudioManager> {
public:
    AudioManager();

    bool isSound;
    bool isMusic;

    /// A `volume` of 0 means full. Returns whether it played.
    bool PlaySound(std::string_view name, float volume = 0);

private:
    std::map<std::string, double, std::less<>> m_busyUntil;
};

void PlaySound(std::string_view name, float volume = 0);
void PlayButtonSound();
/// The pitch climbs with `index`, up to 8.
void PlayMatchSound(int index);

}  // namespace hearthside
