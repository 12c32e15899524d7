/*
 * Splits a corner code into an orientation and a picture and applies both to its node.
 */
#include "match3/views/Ground.h"

#include "engine/scene/Schema.h"
#include "framework/level/CornerCodes.h"

namespace hearthside {
namespace {

const Registration<Ground> kRegistration("Ground");

}  // namespace

void Ground::Describe(Schema& schema) {
    schema.Field("groundSps", &Ground::groundSps);
}

void Ground::Init() {
    Node& node = GetNode();
    const CornerTurn turn = TurnOfCorner(type);
    node.rotation = turn.degrees;
    node.scale = turn.scale;
    // Code 23 gives 3. The extra 10 keeps a negative code in range: -3 gives 7.
    const int picture = ((type % 10) + 10) % 10;
    if (picture < static_cast<int>(groundSps.size())) {
        if (const Ref<Image> image = node.Get<Image>())
            image->sprite = groundSps[static_cast<std::size_t>(picture)];
    }
}

}  // namespace hearthside
