#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace hearthside {

/// The editor's tools, one for each layer of a level's board. The values are those of the palette file,
/// whose entry for a tool is its value less one.
enum class ObjectType {
    TP = -1,
    BORAD = 0,
    BOX = 1,
    OBSTACLE = 2,
    FLOOR = 3,
    CAGE = 4,
    PaoPao = 5,
    GRASS = 6,
    RUBBER = 7,
    ICE = 8,
    SETUP = 9,
};

/// One object placed in the editor, with the picture that shows it on the board.
struct DataObject {
    Ref<Node> preview;
    /// The cell, y from the bottom.
    int x = 0;
    int y = 0;
    int kind = 0;
    int type = 0;
    int level = 0;
};

/// One cell's button on the editor's board.
class Chess : public Component {
public:
    static void Describe(Schema& schema);

    int x = 0;
    /// From the bottom.
    int y = 0;

    void OnClick();
};

}  // namespace hearthside
