/*
 * Picks the praise picture for a cascade's length, with lengths above 7 treated as 7.
 */
#include "match3/views/Combo.h"

#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<Combo> kRegistration("Combo");

constexpr int kLeastPraised = 4;
constexpr int kMostPraised = 7;

}  // namespace

void Combo::Describe(Schema& schema) {
    schema.Field("sprites", &Combo::m_sprites);
}

void Combo::SetCombo(int combo) {
    combo = std::min(combo, kMostPraised);
    if (combo < kLeastPraised)
        return;
    // A combo of 4 takes sprite 0, and 9 is cut to 7 and takes sprite 3.
    GetNode().Get<Image>()->SetSpriteAtOwnSize(m_sprites.at(static_cast<std::size_t>(combo - kLeastPraised)));
}

}  // namespace hearthside
