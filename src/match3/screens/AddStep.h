#pragma once

#include "engine/widgets/Image.h"

namespace hearthside {

/// The badge of extra moves, "Prefabs/Add5Step". It shows five moves unless it is told otherwise.
class AddStep : public Component {
public:
    static void Describe(Schema& schema);

    void Init3Step() { GetNode().Get<Image>()->sprite = m_sp3Step; }
    void Init2Step() { GetNode().Get<Image>()->sprite = m_sp2Step; }

    /// Pops up, jumps onto the move counter, runs `landed` 1.2 s from now and is destroyed.
    void FlyTo(const NodeRef& moveCounter, Callback landed);

private:
    Sprite m_sp3Step;
    Sprite m_sp2Step;
};

}  // namespace hearthside
