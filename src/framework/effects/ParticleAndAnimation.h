#pragma once

#include "engine/scene/Component.h"

namespace hearthside {

/// Plays every emitter and clip of an effect together; once, when it starts.
class ParticleAndAnimation : public Component {
public:
    void PlayOnce() { PlayAll(false); }
    void PlayLoop() { PlayAll(true); }

protected:
    void OnStart() override { PlayOnce(); }

private:
    void PlayAll(bool loops);
};

}  // namespace hearthside
