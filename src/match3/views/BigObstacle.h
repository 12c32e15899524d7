#pragma once

#include "match3/views/Obstacle.h"

namespace hearthside {

/// An obstacle on two by two cells, placed by its upper left cell: a cake whose pieces are eaten one by
/// one, a set of five cloths taken one by one, or a bubble machine that charges up.
class BigObstacle : public Obstacle {
public:
    static void Describe(Schema& schema);

    static constexpr int kCakePieces = 8;
    static constexpr int kCloths = 5;

    /// A cake with `level` of its pieces left.
    void InitPoint(Cell cell, int level);
    void InitCloth(Cell cell);
    void InitBubbleMachine(Cell cell);

    /// Hides the cake piece that a hit has eaten.
    void SetLevel() override;
    /// Whether a cloth of that type is still on the set; if so, it is the one that the next take takes.
    bool ExistType(int type);
    /// Takes the chosen cloth, or else the last one left.
    void SetCloth();
    void DoBubbleMachine();
    void ClearBubbleMachine();

    /// The cake pieces or the cloths, in order.
    std::vector<Ref<Node>> m_cakeObject;
    std::vector<int> m_clothTypes;
    int m_clearType = 0;
    int m_collectType = 1;
};

}  // namespace hearthside
