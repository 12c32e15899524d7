#include "match3/views/Ground.h"

#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<Ground> kRegistration("Ground");

struct Orientation {
    Vec2 scale;
    float rotation;
};

/// By the tens digit of a code; a rotation comes before the mirroring.
constexpr Orientation kOrientations[] = {
    {{1, 1}, 0},   {{-1, 1}, 0},   {{1, -1}, 0},  {{-1, -1}, 0},
    {{1, 1}, -90}, {{-1, 1}, -90}, {{-1, 1}, 90}, {{1, 1}, 90},
};

}  // namespace

void Ground::Describe(Schema& schema) {
    schema.Field("groundSps", &Ground::groundSps);
}

void Ground::Init() {
    Node& node = GetNode();
    const int orientation = type / 10;
    const Orientation& shape = orientation >= 0 && orientation < static_cast<int>(std::size(kOrientations))
                                   ? kOrientations[orientation]
                                   : kOrientations[0];
    node.rotation = shape.rotation;
    node.scale = shape.scale;
    const int picture = ((type % 10) + 10) % 10;
    if (picture < static_cast<int>(groundSps.size())) {
        if (const Ref<Image> image = node.Get<Image>())
            image->sprite = groundSps[static_cast<std::size_t>(picture)];
    }
}

}  // namespace hearthside
