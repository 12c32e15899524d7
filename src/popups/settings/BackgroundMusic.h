#pragma once

#include <string>

#include "engine/core/Registry.h"

namespace hearthside {

/// Plays the piece that the scene asks for, while music is switched on. It outlives the scenes, so that a
/// piece which two of them share goes on across the change.
class BackgroundMusic : public BaseSingleton<BackgroundMusic> {
public:
    BackgroundMusic();

    /// Asks for a piece, by its resource path, for as long as `asker` exists.
    void Request(Ref<Object> asker, std::string path);

private:
    void Follow();

    Ref<Object> m_asker;
    std::string m_requested;
    /// Empty while it is silent.
    std::string m_playing;
};

}  // namespace hearthside
