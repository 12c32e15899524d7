/*
 * Animates a badge of extra moves from its pop-up to the move counter, then reports back and
 * removes itself.
 */
#include "match3/screens/AddStep.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<AddStep> kRegistration("AddStep");

}  // namespace

void AddStep::Describe(Schema& schema) {
    schema.Field("sp3Step", &AddStep::m_sp3Step);
    schema.Field("sp2Step", &AddStep::m_sp2Step);
}

void AddStep::FlyTo(const NodeRef& moveCounter, Callback landed) {
    GetNode().SetScale(0);
    // The jump and the shrink run together and count once: 0.3 + 0.2 + 0.5 + 0.2 makes the 1.2 s.
    Play(Sequence(ScaleTo(this, 1, 0.3), ScaleTo(this, 0.8F, 0.2),
                  Together(JumpToWorld(this, moveCounter->WorldPosition(), 2, 0.5), ScaleTo(this, 0.4F, 0.5)),
                  FadeTo(this, 0, 0.2))
             .Then([this, landed = std::move(landed)] {
                 landed();
                 GetNode().Destroy();
             }));
}

}  // namespace hearthside
