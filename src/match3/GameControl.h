#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/config/Reward.h"
#include "framework/level/MapData.h"
#include "match3/model/BoardModel.h"
#include "match3/rules/GameAction.h"
#include "match3/rules/GameClear.h"
#include "match3/rules/GameDoObj.h"
#include "match3/rules/GameDown.h"
#include "match3/rules/GameFinish.h"
#include "match3/rules/GameGuide.h"
#include "match3/rules/GameMatch.h"
#include "match3/rules/GameTool.h"

namespace hearthside {

class BaseBox;
class MapGround;
class TargetLayer;
class ToolPanelCtrl;

/// The level scene's controller: it starts the level, owns the board model and the eight rule objects
/// that play it, and holds the scene's layers and panels that they show their work on. Its operations
/// are spread over files by job (GameControl*.cpp); the rules themselves live in rules/.
class GameControl : public Component {
public:
    static void Describe(Schema& schema);

    /// The running controller, while the level scene lives.
    static Ref<GameControl> Live();

    GameControl();
    ~GameControl() override;

    BoardModel board;

    std::unique_ptr<GameMatch> gameMatch;
    std::unique_ptr<GameDown> gameDown;
    std::unique_ptr<GameClear> gameClear;
    std::unique_ptr<GameDoObj> gameDoObj;
    std::unique_ptr<GameAction> gameAction;
    std::unique_ptr<GameFinish> gameFinish;
    std::unique_ptr<GameTool> gameTool;
    std::unique_ptr<GameGuide> gameGuide;

    /// The centre of a cell in the board's frame.
    Vec2 GetPoint(Cell cell) const { return board.GetPoint(cell); }
    void ResetStatus() { board.ResetStatus(); }

    // ---- Level start, board build and goal panel ----

    /// Input is taken only while this is true. A swap or tap closes it, the turn end opens it.
    bool ControlTouch = false;
    /// False while a refill runs.
    bool fillDownEnd = true;
    bool fillWaiting = true;
    /// A colour clear is running.
    bool doingColor = false;
    /// -1 when no in-level tool is armed.
    int m_toolIndex = -1;
    /// The cascade count of the running turn.
    int m_combo = 1;
    double m_clearTime = -1;
    /// The board's scale: 0.95 on a reference screen, less on a wide one.
    float m_winScale = 0.95F;
    /// The festival coins collected in this level.
    int m_bearNum = 0;

    Ref<Node> objLayer;
    Ref<Node> m_actionRoot;
    Ref<Node> m_boardLayer;
    Ref<MapGround> mapGround;
    Ref<MapGround> m_grassLayer;
    /// The goal panel, with the season pass's medal "jp", and the tool panel.
    Ref<Node> m_targetBg;
    Ref<Node> m_toolBg;
    std::vector<Ref<Image>> m_targetBox;
    std::vector<Ref<Text>> m_targeText;
    Ref<Text> m_moveText;
    Ref<Text> m_lvText;
    /// The festival coin counter.
    Ref<Text> m_bearText;
    /// The flying piece's badge, and its picture for two flyers.
    Ref<Image> m_timeFlyObj;
    Sprite twoFlySp;
    Ref<TargetLayer> m_targetLayer;
    /// The start board has been checked for a move once its goals were shown.
    bool m_isStartChecked = false;
    /// From the level start until its hand-over, the end of a turn leaves input shut, so that the start
    /// board's shuffle and the pre-level gifts play out first.
    bool m_isInputHeld = false;

    /// The templates that the board is built from.
    std::string m_baseBox = "m3game/piece";
    std::string m_obstacle = "m3game/obstacle";
    std::string m_big_obs = "m3game/big_obstacle1";
    std::string m_floor = "m3game/floor";
    std::string m_cage = "m3game/cage";
    std::string m_paopao = "m3game/paopao";
    std::string geziObj = "m3game/gezi";

    /// Fills the colour bag from the level's colours.
    void SetShowList();
    /// Draws the colour of a random piece from the bag, filling the bag first when it runs low.
    PieceType GetBoxType();
    /// Puts the colour of a random piece that is gone back into the bag; nothing for a special's.
    void RecoverBoxType(PieceType type);

    /// Builds the board of the current level. False, with nothing built, for a level that can't be played.
    bool InitMap();
    /// Builds the board of a level that has passed the check.
    void InitMap(const MapData& map);
    /// A board built without a move is reshuffled in place before anyone sees it: into an order with a
    /// move and no match, or failing that back as planned with one plain piece a flying clear.
    void ShuffleStartBoard();
    void InitAdapt();
    /// Shrinks a board with a side of more cells than a level of the game has, so that it fits the screen.
    void FitLargeBoard();
    /// Fills the goal panel and the goal counters.
    void InitTarget(const std::vector<Target>& targets);
    void ShowTarget();
    /// What follows the goal intro, once the start board is at rest: the tutorial or the pre-level boosters.
    void TargetCallBack();
    /// Nothing on the board moves or is still to come: no refill, clear pass, colour clear, shuffle,
    /// flyer or falling piece.
    bool IsAtRest() const;
    /// The level start's hand-over to the player, which the pre-level gifts make once they are placed:
    /// input opens now on a board at rest, or else at the end of the turn that is settling it.
    void OpenInputAtRest();
    void ShowPassJp();
    void SetButtonChainUi();
    void InitBearUi();
    /// Whether the goal counts agree with what is left on the board.
    bool VerifyTarget();
    int GetElementCountByBroad(PieceKind kind, PieceType type) const;
    int GetObstacleCountByBroad(ObstacleKind kind) const;
    int GetFloorCountByBroad() const;
    int GetGrassCountByBroad() const;
    void OnEditorScene();
    void OnSettingClick();

    /// A new piece of the board, at the centre of its cell and entered in `Box_Arr`.
    Ref<BaseBox> PlacePiece(Cell cell);
    /// The node that takes the touches of a cell.
    void PlaceInputCell(Cell cell);

    // ---- Input and swap ----

    /// While true, only the cells that the tutorial marks may be swapped.
    bool GuideSwitch = false;
    /// A swap lets oil spread at the end of the turn.
    bool isExtendOil = false;
    /// The wait before the clear pass after two specials were swapped together.
    double m_superTime = -1;

    /// Whether the piece on the cell can be swiped from or swapped into.
    bool IsMovable(Cell cell) const;
    /// The cell that a swipe from the piece lands on, if it may.
    std::optional<Cell> GetBox2ByDirection(const BaseBox& box1, Direction d) const;
    /// Swaps the piece with the cell, and plays the turn that follows or swaps back.
    void SwapCenter(const Ref<BaseBox>& box1, Cell cell2);
    /// Exchanges the piece with whatever is on the cell, in the grid and in the pieces.
    void ChangeBoxWithBox(BaseBox& box1, Cell cell2);
    void ChangeBoxWithBox(BaseBox& box1, BaseBox& box2);
    /// The bump of a swipe that cannot swap.
    void NotSwapAction(BaseBox& box1, Direction d);
    /// A tap on a line, area or flying special fires it where it stands.
    void TapSpecial(Cell cell);

    // ---- Matching and the clear pass ----

    /// One clear pass. With `flag`, a pass that leaves nothing to wait for plays the match sound and
    /// starts the refill; without, it stops quietly.
    void DoClear(bool flag);
    /// Asks for a clear pass in `seconds`; no refill and no end-of-fall decision runs until it has.
    void DoClearAfter(double seconds, bool flag);
    /// A clear pass, or the hand-over to the refill that follows one, is still to come.
    bool IsClearDue() const { return m_clearsDue > 0; }
    /// The one question that a refill and the end of a fall ask: a refill must wait while one falls, a
    /// colour clear's beams are out or a clear pass is due. A refill asked for meanwhile is noted in
    /// `fillWaiting` and taken up by whichever of them ends last (`ResumeRefill`).
    bool IsRefillHeld() const;
    /// Starts the refill that was noted, once nothing holds it back any more.
    void ResumeRefill();
    /// Asks for a refill in `seconds`; it counts as due meanwhile, as a clear pass does.
    void FillBoxAfter(double seconds);

    /// Clear passes, and hand-overs to the refill, asked for and not yet run.
    int m_clearsDue = 0;

private:
    /// Arms tool `index` and shows its panel; a tutorial step that waits for the button goes on.
    void ArmTool(int index);
    /// The tool's animation at `at` in the effect layer, playing `clip` (the hammer's by default).
    Ref<Node> ToolAnimation(Vec2 at, float scale, std::string_view clip);

    /// The piece pass's clearing of one plain piece; the wait that its time bombs ask for.
    double ClearPiece(BaseBox& piece);
    /// The counting of a piece that becomes a special; the wait that its time bombs ask for.
    double CountCreation(BaseBox& piece);

public:
    // ---- Gravity and refill ----

    // ---- Goals and effects ----

    /// The template of a goal token flying to the goal panel: an image.
    std::string m_target_collect = "m3game/effect/target_collect";

    // ---- Blockers ----

    // ---- Combinations, flyers and the energy meter ----

    /// Flying pieces in the air: the turn cannot end, nor the level be decided, while there are any.
    int m_flyCount = 0;
    /// The energy meter's points, 10 for each cleared piece; at more than 960 of 1000 it sends a flyer.
    int m_energy = 0;
    Ref<Image> m_energyImage;
    /// Full, or still emptying after its launch.
    bool m_energyFull = false;
    /// An energy flyer is due and has not started yet.
    bool m_energyFull2 = false;

    /// Shows the meter's points (from level 8 on).
    void SetEnergy();
    /// At the end of a fall: launches the energy flyer when the meter is full; true when it did.
    bool DoFlyEnergy();
    void ResetEnergy();
    void FlyEnergy();

    // ---- Turn end, hints and shuffles ----

    /// Idle seconds since the turn ended; a clear pass parks it at 100 until the next turn end.
    int ShowTipTime = 0;
    /// The coins that the level pays, shown on the first goal box during the win bonus.
    int m_coinNum = 0;
    /// The five-moves-left banner, the in-level video button, the full-screen skip button and the
    /// settings button; found in the scene by these names.
    Ref<Node> m_5MoveLeft;
    Ref<Node> m_videoTool;
    Ref<Node> m_skipPanel;
    Ref<Node> settingObj;

    /// Shows the moves left, with the warnings at ten and five.
    void SetMove();
    /// Ten moves left: the video button is pointed out and offers its special.
    void OfferVideoSpecial();
    void FlyCoinToVideoTool(Vec2 from);
    /// Turns the goal panel into the coin counter of the win bonus.
    void ChangeCoinTarget();
    /// A festival coin has reached its counter.
    void AddBearNum();
    /// Once a second: the idle hint.
    void OnTimer();
    /// The turn has ended: the idle count starts.
    void StartTipAction() { ShowTipTime = 0; }
    /// Finds the scene's nodes of the turn end by name, once.
    void FindTurnEndNodes();

    // ---- Boosters, tools and the tutorial ----

    /// The four tool buttons of the tool bar, their looks (entry 1 is the locked one) and their corner
    /// badges (by `ToolBadge`).
    std::vector<Ref<Image>> toolBtns;
    std::vector<Sprite> toolBgSp;
    std::vector<Sprite> addSp;
    Ref<ToolPanelCtrl> m_toolPanel;
    /// The tool whose purchase popup is open.
    int m_clickToolIndex = -1;

    /// Bound to the tool buttons: arms or disarms a tool, or offers to buy it.
    void OnToolClick(int index);
    /// After a purchase: the bought tool is armed.
    void BuyCallBack();
    /// Refreshes the tool bar after a reward.
    void OnGetReward(const RewardDict& reward);
    /// Uses the armed tool on the cell.
    void UseTool(Cell cell);

protected:
    void OnStart() override;
    /// The level start.
    void StartLevel();
    /// Makes the eight rule objects and this the running controller.
    void MakeRules();
    static void DescribeLevelStart(Schema& schema);
    static void DescribeTools(Schema& schema);
    void OnDestroy() override;
};

}  // namespace hearthside
