/*
 * Shows the sprite that stands at the given index of the template's list.
 */
#include "popups/season/Medal.h"

#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"

namespace hearthside {
namespace {

const Registration<Medal> kRegistration("Medal");

}  // namespace

void Medal::Describe(Schema& schema) {
    schema.Field("medalSps", &Medal::m_medalSps);
}

void Medal::SetMedal(int index) {
    // An index outside the list throws.
    GetNode().Get<Image>()->sprite = m_medalSps.at(index);
}

}  // namespace hearthside
