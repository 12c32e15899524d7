/*
 * Offers the colour and the blocking flag as fields that templates can set.
 */
#include "engine/widgets/Graphic.h"

#include "engine/scene/Schema.h"

namespace hearthside {

void Graphic::Describe(Schema& schema) {
    schema.Field("colour", &Graphic::colour);
    schema.Field("blocks", &Graphic::blocks);
}

}  // namespace hearthside
