#pragma once

#include <array>

#include "engine/widgets/Image.h"
#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"

namespace hearthside {

/// A blocker that stands on a cell in place of a piece: wood, lamps, machines, boxes, cartons,
/// flowerpots and button chains. It holds the kind, type and hits of the blocker and shows the matching
/// picture; the blocker rules decide when it is hit, lower `m_level` and then call the hit view here.
class Obstacle : public Component {
public:
    static void Describe(Schema& schema);

    /// A plain obstacle: wood (type 1) or a lamp (type 2), with its hits left.
    void Init(int type, int level);
    void InitBreadMachine();
    void InitToyBox(int lv);
    /// The board makes gift boxes as pieces; this is for a gift box that stands as an obstacle.
    void InitGiftBox(int lv);
    void InitIceMachine();
    void InitJewelry(int lv, ObstacleKind kind);
    void InitColorCarton(int type, int lv);
    void InitFlowerpot(int lv);
    /// A button chain with `lv` hits left and the link code `type` (a `ChainLink`).
    void InitButtonChain(int lv, int type);

    /// Redraws a plain obstacle after a hit.
    virtual void SetLevel();
    void DoToyBox();
    void DoGiftBox();
    void DoJewelry();
    void DoColorCarton();
    void DoFlowerpot();
    void DoButtonChain();
    void PlayShake();
    /// Draws the link to the right neighbour (0) or to the one above (any other), beneath the chain.
    void AddLink(int index);
    void SetArrow(int index);

    ObstacleKind Kind() const { return m_kind; }

    /// The type within its kind; a button chain's link code.
    int m_type = 0;
    /// Hits or pieces left; it picks the picture.
    int m_level = 0;
    ObstacleKind m_kind = ObstacleKind::Plain;
    /// A flag of the blocker rules.
    bool m_can = false;
    /// The anchor cell of a big obstacle.
    Cell m_cell;
    Ref<Image> m_texture;
    /// A button chain's links: 0 to the right, 1 upward, 2 from the left, 3 from below.
    std::array<bool, 4> arrow{};

protected:
    /// Shows a picture at its own size.
    void Show(const std::string& path);
    /// Scales the picture to `size` in `seconds` and back to 1 in `back` seconds.
    void Pulse(float size, double seconds, double back = 0.1);
};

}  // namespace hearthside
