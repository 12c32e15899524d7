/*
 * Restarts the emitters, then the clip players, that its node's `GetAll` finds, so the parts of an
 * effect begin together. Starting plays them without a loop; `PlayLoop` can restart them looping.
 */
#include "framework/effects/ParticleAndAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<ParticleAndAnimation> kRegistration("ParticleAndAnimation");

}  // namespace

void ParticleAndAnimation::PlayAll(bool loops) {
    for (const Ref<Particles>& emitter : GetNode().GetAll<Particles>())
        emitter->Restart(loops);
    for (const Ref<ClipPlayer>& player : GetNode().GetAll<ClipPlayer>())
        player->Restart(loops);
}

}  // namespace hearthside
