/*
 * Compares the piece wanted now with the one last started, each frame and at each request, and
 * acts only when they differ, so that asking again for the same piece doesn't restart it.
 */
#include "popups/settings/BackgroundMusic.h"

#include "engine/Application.h"
#include "framework/sound/AudioManager.h"

namespace hearthside {

BackgroundMusic::BackgroundMusic() {
    EveryFrame([this] { Follow(); });
}

void BackgroundMusic::Request(Ref<Object> asker, std::string path) {
    m_asker = std::move(asker);
    m_requested = std::move(path);
    Follow();
}

void BackgroundMusic::Follow() {
    // A missing asker and switched-off music both give an empty path, which stands for silence.
    const std::string_view wanted =
        m_asker && AudioManager::Instance().isMusic ? m_requested : std::string_view();
    if (wanted == m_playing)
        return;
    m_playing = wanted;
    if (wanted.empty())
        App().GetHost().speakers.StopMusic();
    else
        App().PlayMusic(wanted);
}

}  // namespace hearthside
