#pragma once

#include "engine/widgets/Image.h"
#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"

namespace hearthside {

/// One piece on the board. It knows its kind, colour, hits left, special and overlay, the flags that the
/// rules set while a turn runs, and the path of its next fall; it draws itself and plays its own fall,
/// but owns no rule. The board model holds it by reference; whoever takes it off the board clears its
/// cell first.
class BaseBox : public Component {
public:
    static void Describe(Schema& schema);

    /// A refill or filler piece, its colour drawn from the level's bag.
    void InitRandom(Cell cell);
    /// A piece of a given type, made a special when `spType` is one and the type is a colour.
    void InitType(Cell cell, PieceType t, SpecialType spType);
    void InitQiu(Cell cell);
    void InitPingZi();
    void InitSoup(Cell cell);
    void InitDuck(Cell cell);
    void InitJelly(Cell cell, int lv);
    void InitGrassBag(Cell cell, int lv);
    void InitTimeBomb(Cell cell, PieceType colour);
    void InitStone(Cell cell, StoneType type, int lv);
    void InitJamJar(Cell cell, int lv);
    void InitGiftBox(Cell cell, int lv);

    // After a hit has lowered `m_level`; each does nothing at level 0 or below.
    void SetJelly();
    void SetBagLevel();
    void SetStone();
    void SetJamJarLevel();
    void DoGiftBox();
    void SetTimeBomb();

    void SetSpecial(SpecialType sp);
    /// Lights the piece up as a colour clear's beam reaches it.
    void ColorShare();
    void SetFestivalImage(bool flag);

    void SetIce(int lv);
    void SetRubber(int lv);
    void SetBubble();

    /// Starts the fall along `arrayOfPoint` and returns the seconds until the piece lands.
    double Move();
    void StopMove();
    /// Until it lands, it shows only below that line of its parent's space: a new piece comes in from
    /// outside the board and is seen only once it is inside.
    void ShowOnlyBelow(float top);

    Cell GetCell() const { return {m_row, m_col}; }
    PieceKind Kind() const { return m_kind; }
    bool IsMovable() const;

    /// The six colour pictures.
    std::vector<Sprite> boxSps;
    Ref<Image> m_texture;
    /// The ice, rubber or bubble overlay.
    Ref<Image> m_rubber;
    PieceType m_type = PieceType::None;
    int m_row = 0;
    int m_col = 0;
    PieceKind m_kind = PieceKind::Plain;
    /// Hits left; a time bomb's countdown.
    int m_level = 0;
    int rubberLv = 0;
    int iceLv = 0;
    bool m_isBubble = false;
    /// Being pulled into the cell where a special is made.
    bool m_bContract = false;
    SpecialType m_specialType = SpecialType::No_Clear;
    bool m_moving = false;
    /// Chosen as the target of a flying piece; it does not fall.
    bool m_aim = false;
    /// The fall path, a step a cell (dx, dy), written by the refill and emptied by `Move`.
    std::vector<Cell> arrayOfPoint;
    TaskHandle m_moveTween;
    /// The colour came from the bag and goes back to it when the piece is destroyed.
    bool m_canRecover = false;
    Ref<Node> festivalObj;
    bool isFestival = false;
    /// A time bomb's countdown digit.
    Ref<Node> numTxt;
    /// The refill pass in which the piece made its first step; its fall starts 0.02 s a pass late.
    int m_round = 0;

protected:
    void OnDestroy() override;

private:
    /// Places a piece of that kind and type on the cell.
    void Become(Cell cell, PieceKind kind, PieceType type);
    /// Nothing is cut without an area.
    void ClipTo(std::optional<Rect> area);
};

}  // namespace hearthside
