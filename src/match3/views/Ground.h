#pragma once

#include "engine/widgets/Image.h"

namespace hearthside {

/// One tile of a tile layer, centred on a corner of the board. Its corner code picks the picture (the
/// units digit) and how it is mirrored or turned (the tens digit), so that ten pictures make every
/// outline and the checkerboard inside.
class Ground : public Component {
public:
    static void Describe(Schema& schema);

    /// Shows the picture and the orientation of `type`.
    void Init();

    /// The corner code.
    int type = 0;
    /// By the units digit of a code.
    std::vector<Sprite> groundSps;

protected:
    void OnStart() override { Init(); }
};

}  // namespace hearthside
