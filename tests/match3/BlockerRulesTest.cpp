/*
 * Checks blocker rules one at a time on boards drawn as text. A test draws a board, sets goals or
 * levels, marks hits and then runs Sweep or calls a single rule. What the rule changes at once is
 * checked before any Wait; what arrives by a flying token, gift or bubble is checked after one, so
 * the waits follow the timing of the effects. Cells are written {x, y} with y counted from the
 * bottom row, while rows are drawn from the top.
 */
#include "BlockerBoard.h"
#include "engine/animation/Particles.h"

namespace hearthside {
namespace {

using testing::Contains;

class BlockerRules : public BlockerBoard {
protected:
    GameDoObj& Rules() const { return *control->gameDoObj; }
    GameAction& Action() const { return *control->gameAction; }
    bool Oiled(Cell cell) const { return Board().OilBg_Arr[cell]; }
    bool Grassed(Cell cell) const { return Board().GrassBg_Arr[cell]; }

    /// The colour that the effect from `path` shown at the cell was given: its emitters' tint, or its
    /// image's. Effects stand on the effect layer, and a few beneath the pieces, on the controller itself.
    std::optional<Colour> EffectColour(std::string_view path, Cell cell) const {
        // Copies of both child lists are searched, the effect layer first. The position must equal
        // the cell's exactly, so an effect that has moved off its cell is not found.
        std::vector<Ref<Node>> effects = control->m_actionRoot->Children();
        std::ranges::copy(control->GetNode().Children(), std::back_inserter(effects));
        for (const Ref<Node>& effect : effects) {
            if (effect->templatePath != path || effect->LocalPosition() != control->GetPoint(cell))
                continue;
            // Emitters win over an image on the same node; only the first emitter's tint is read.
            // A node with neither is passed over and the search goes on.
            if (const auto emitters = effect->GetAll<Particles>(); !emitters.empty())
                return emitters.front()->tint;
            if (const Ref<Image> image = effect->Get<Image>())
                return image->colour;
        }
        return std::nullopt;
    }

    // Lists pieces, not throws: a bubble still in flight is missing, and two landing on one piece
    // would count once.
    std::vector<Ref<BaseBox>> Bubbled() const {
        std::vector<Ref<BaseBox>> bubbled;
        for (const Cell cell : Board().Cells()) {
            if (const Ref<BaseBox> piece = Piece(cell); piece && piece->m_isBubble)
                bubbled.push_back(piece);
        }
        return bubbled;
    }
};

// ---- Goals ----

TEST_F(BlockerRules, AGoalCountsAtOnceAndThePanelWhenItsTokenLands) {
    // Colour 2 is no goal here and must be refused. Colour 3 is the first goal, so its logical
    // count drops from 2 to 1 while the panel still shows 2.
    Draw({"2 3 5"});
    Goals({{Goal::Colour3, 2}, {Goal::Colour5, 4}});
    EXPECT_FALSE(Action().CollectTarget({0, 0}, Goal::Colour2));
    EXPECT_TRUE(Action().CollectTarget({1, 0}, Goal::Colour3));
    EXPECT_EQ(Left(0), 1);
    EXPECT_EQ(Shown(0), 2);
    Wait(0.3);
    EXPECT_EQ(Shown(0), 2) << "the token is still on its way";
    Wait(1.2);
    EXPECT_EQ(Shown(0), 1);
    EXPECT_EQ(control->m_targeText[0]->GetText(), "1");
    EXPECT_THAT(Sounds(), Contains("m_collect"));
    // The other goal must not have moved.
    EXPECT_EQ(Left(1), 4);
}

TEST_F(BlockerRules, TheLastUnitTicksTheGoalAndAFinishedGoalTakesNoMore) {
    Draw({"3 3"});
    Goals({{Goal::Colour3, 1}});
    ASSERT_TRUE(Action().CollectTarget({0, 0}, Goal::Colour3));
    // The logical count is already 0, so the second piece is refused although the first token has
    // not landed yet.
    EXPECT_FALSE(Action().CollectTarget({1, 0}, Goal::Colour3));
    Wait(1.5);
    EXPECT_EQ(Shown(0), 0);
    EXPECT_THAT(Sounds(), Contains("game_target_complete"));
    EXPECT_FALSE(control->m_targeText[0]->GetNode().IsActive());
    const Ref<Node> tick = control->m_targetBox[0]->GetNode().Find("gou");
    // At 1.5 seconds the number is gone but the tick is still hidden; it is up one second later.
    EXPECT_FALSE(tick->IsActive()) << "the tick is stamped on first";
    Wait(1);
    EXPECT_TRUE(tick->IsActive());
}

TEST_F(BlockerRules, TwoGoalsOfOneCodeFillInTurn) {
    Draw({"1"});
    Goals({{Goal::Wood, 1}, {Goal::Wood, 2}});
    // Three units fill 1 + 2: the first goal takes one, the second the other two. A fourth has
    // nowhere to go.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Action().CollectTarget({0, 0}, Goal::Wood));
    EXPECT_EQ(Left(0), 0);
    EXPECT_EQ(Left(1), 0);
    EXPECT_FALSE(Action().CollectTarget({0, 0}, Goal::Wood));
}

TEST_F(BlockerRules, SandGrassAndBallsShowInThePanelAtOnce) {
    Draw({"1"});
    Goals({{Goal::Sand, 3}, {Goal::Ball, 3}});
    Action().CollectTarget({0, 0}, Goal::Sand);
    Action().CollectTarget({0, 0}, Goal::Ball);
    // No Wait stands before these checks: for these goals no flight delays the shown count.
    EXPECT_EQ(Shown(0), 2);
    EXPECT_EQ(Shown(1), 2);
}

TEST_F(BlockerRules, ACollectedDuckLowersBothDuckCounters) {
    Draw({"d/e 1"});
    Goals({{Goal::Duck, 2}});
    // One duck is on the board and the goal asks for two. Collecting it takes the ducks present
    // from 1 to 0 and, through the value that Goals set, those remaining from 2 to 1.
    Board().m_existNutNums = Board().m_curNutNums = 1;
    EXPECT_TRUE(Rules().DoDuck());
    EXPECT_FALSE(Piece({0, 0})) << "the duck leaves its cell at once";
    EXPECT_EQ(Board().m_existNutNums, 0);
    EXPECT_EQ(Board().m_remainNutNums, 1);
    Wait(1.5);
    EXPECT_EQ(Shown(0), 1);
}

TEST_F(BlockerRules, ACagedDuckStaysOnItsExit) {
    // The cage is the only difference from a duck that would be collected here.
    Draw({"d/e/c1 1"});
    Goals({{Goal::Duck, 1}});
    EXPECT_FALSE(Rules().DoDuck());
    EXPECT_TRUE(Piece({0, 0}));
}

TEST_F(BlockerRules, FestivalCoinsFlyOutsideTheBonusAndBonusCoinsOnlyInIt) {
    Draw({"1 2"});
    // Drawn pieces carry no festival object, so one is built by hand for CollectBear to find.
    Node& bear = Piece({0, 0})->GetNode().AddChild("bear");
    bear.Add<Image>();
    Piece({0, 0})->festivalObj = bear;
    Piece({0, 0})->SetFestivalImage(true);
    // isWin stands for the bonus: the festival coin must not count while it is set.
    control->gameFinish->isWin = true;
    Action().CollectBear({0, 0});
    Wait(1.5);
    EXPECT_EQ(control->m_bearNum, 0);

    control->gameFinish->isWin = false;
    Action().CollectBear({0, 0});
    Action().CoinAction({1, 0});
    Wait(1.5);
    EXPECT_EQ(control->m_bearNum, 1);
    // The coin asked for outside the bonus never arrives, so the 2 further down comes from the
    // single call made with isWin set.
    EXPECT_EQ(control->m_coinNum, 0);

    control->gameFinish->isWin = true;
    Action().CoinAction({1, 0});
    Wait(1.5);
    EXPECT_EQ(control->m_coinNum, 2);
}

// ---- Time bombs ----

TEST_F(BlockerRules, EachClearedPieceCountsDownTheFirstBombOfItsColour) {
    Draw({"t1 t1 2"});
    // Both counts are set by hand. Three clears of colour 1 take the first bomb from 5 to 2 and
    // leave the second at 5. The result is -1 both when a bomb merely counts down and when no bomb
    // has the colour.
    Piece({0, 0})->m_level = Piece({1, 0})->m_level = 5;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Rules().DoTimeBomb(PieceType::Colour1), -1);
    EXPECT_EQ(Rules().DoTimeBomb(PieceType::Colour2), -1);
    EXPECT_EQ(Piece({0, 0})->m_level, 2);
    EXPECT_EQ(Piece({1, 0})->m_level, 5);
    const Cell bomb{0, 0};
    EXPECT_EQ(Board().Status_Arr[bomb], CellState::Available);
}

TEST_F(BlockerRules, ABombAtItsLastCountGoesOffWithItsCage) {
    Draw({"1 t3/c1 2"});
    // With a count of 1 the next clear sets it off. The returned 0.3 is also the least time that
    // the clear pass then has to wait.
    Piece({1, 0})->m_level = 1;
    EXPECT_EQ(Rules().DoTimeBomb(PieceType::Colour3), 0.3);
    EXPECT_FALSE(Piece({1, 0}));
    const Cell bomb{1, 0};
    EXPECT_FALSE(Board().Cage_Arr[bomb]);
    EXPECT_GE(control->m_clearTime, 0.3);
    EXPECT_THAT(Sounds(), Contains("m_timebomb"));
}

TEST_F(BlockerRules, ABombsCountFlashesInTheBombsColour) {
    Draw({"t1 2"});
    Piece({0, 0})->m_level = 5;
    Rules().DoTimeBomb(PieceType::Colour1);
    // Read before any time passes, while the ring is still fully transparent; its tint is already
    // set.
    const std::optional<Colour> ring = EffectColour("m3game/effect/num_guang", {0, 0});
    ASSERT_TRUE(ring);
    // The margin of 0.2 asks for a clearly red tint without fixing its exact shade.
    EXPECT_GT(ring->r, ring->g + 0.2F) << "a red bomb flashes red";
    EXPECT_GT(ring->r, ring->b + 0.2F);
    EXPECT_EQ(ring->a, 0) << "it fades in";
}

// ---- Gift boxes ----

TEST_F(BlockerRules, AGiftBoxThrowsASpecialOntoAFreePieceAndHoldsTheTurnUntilItLands) {
    // Ice rules out the second cell and a cage the third, so the gift can only aim at the last
    // piece. That makes a random choice predictable.
    Draw({"x1 1/i1 2/c1 3"});
    Beside({0, 0});
    Sweep();
    EXPECT_FALSE(Piece({0, 0})) << "the box leaves its cell at once";
    EXPECT_EQ(control->m_flyCount, 1);
    EXPECT_GE(control->m_clearTime, 0.3);
    const Ref<BaseBox> target = Piece({3, 0});
    // By 0.15 seconds the target is chosen and the gift is in the air; by 0.65 it has landed.
    Wait(0.15);
    EXPECT_TRUE(target->m_aim) << "the only free piece";
    EXPECT_EQ(control->m_flyCount, 1);
    Wait(0.5);
    EXPECT_EQ(control->m_flyCount, 0);
    EXPECT_FALSE(target->m_aim);
    // Which special it brings is left open, but it must be one, and never the colour clear.
    EXPECT_NE(target->m_specialType, SpecialType::No_Clear);
    EXPECT_NE(target->m_specialType, SpecialType::Color_Clear);
}

TEST_F(BlockerRules, AGiftSpecialActsOnlyOnThePieceItWasAimedAt) {
    Draw({"x1 1"});
    Beside({0, 0});
    Sweep();
    Wait(0.15);
    const Ref<BaseBox> target = Piece({1, 0});
    ASSERT_TRUE(target->m_aim);
    // The aimed piece is cleared in flight and another takes its cell.
    Board().Box_Arr[{1, 0}] = nullptr;
    // Taking the piece out of the grid is not enough, its node has to go too. The Draw that
    // follows puts a new piece into the same cell, so a gift that remembered only the cell would
    // change the wrong one.
    target->GetNode().Destroy();
    Draw({". 4"});
    const Ref<BaseBox> newcomer = Piece({1, 0});
    Wait(0.5);
    EXPECT_EQ(newcomer->m_specialType, SpecialType::No_Clear);
    // A gift that finds its target gone must still lower the counter, or the turn would stay held.
    EXPECT_EQ(control->m_flyCount, 0) << "the turn goes on";
}

TEST_F(BlockerRules, AGiftBoxWithNoFreePieceThrowsNothing) {
    // Rubber and a bottle both rule a piece out, so no target is left.
    Draw({"x1 1/r1 b"});
    Beside({0, 0});
    Sweep();
    Wait(0.15);
    EXPECT_EQ(control->m_flyCount, 0);
    EXPECT_EQ(Piece({1, 0})->m_specialType, SpecialType::No_Clear);
}

TEST_F(BlockerRules, AHitBlockerBurstsInItsOwnColour) {
    Draw({"W2 N2 1/p1"});
    // The same hit lands on all three, so a difference in the bursts can come only from the
    // blocker.
    for (int x = 0; x < 3; ++x)
        Beside({x, 0});
    Sweep();
    const std::string_view burst = "m3game/effect/effects/box";
    const std::optional<Colour> wood = EffectColour(burst, {0, 0});
    const std::optional<Colour> link = EffectColour(burst, {1, 0});
    const std::optional<Colour> cover = EffectColour(burst, {2, 0});
    ASSERT_TRUE(wood && link && cover);
    EXPECT_EQ(*wood, GameAction::kWoodColour);
    EXPECT_GT(link->g, link->r) << "the teal of a link with two hits, not wood";
    EXPECT_GT(cover->b, 0.9F) << "the pale blue of a bubble cover, not wood";
    EXPECT_GT(cover->r, 0.8F);
}

// ---- Obstacles outside a single hit ----

TEST_F(BlockerRules, AButtonChainGoesLinkByLinkAndTheClearPassWaitsForIt) {
    // Arrows join links 0 to 5; link 5 points nowhere, so link 6 stands apart. The hit on link 5
    // runs back to link 0 and takes the links of two hits whole. Six go, and the goal falls from 9
    // to 3.
    Draw({"N2> N2> N2> N2> N2> N1 N1 1"});
    Goals({{Goal::ButtonChain, 9}});
    Beside({5, 0});
    Sweep();
    for (int x = 0; x <= 5; ++x)
        EXPECT_FALSE(ObstacleAt({x, 0})) << "link " << x << " leaves its cell at once";
    EXPECT_TRUE(ObstacleAt({6, 0})) << "no arrow reaches it";
    EXPECT_EQ(Rules().buttonChainNum, 6);
    // The small allowance absorbs rounding in a time that may be summed from fractions.
    EXPECT_GE(control->m_clearTime, 0.3 - 1e-9);
    Wait(0.05);
    // The grid is emptied at once but the count follows link by link: 8 after 0.05 seconds, 7
    // after 0.15 and 3 after 0.65.
    EXPECT_EQ(Left(0), 8) << "the hit link counts first";
    Wait(0.1);
    EXPECT_EQ(Left(0), 7);
    Wait(0.5);
    EXPECT_EQ(Left(0), 3);
    Wait(1.5);
    EXPECT_EQ(Shown(0), 3);
}

TEST_F(BlockerRules, ABubbleMachineThrowsThreeBubblesOnEveryThirdPass) {
    Draw({"M _ 1 2 3", "_ _ 4 5 6", "1 2 3 4 5"});
    for (int pass = 0; pass < 3; ++pass) {
        Board().ResetStatus();
        // The machine is drawn from (0, 2), and this is its lower left cell. Each pass hits it
        // once; the third brings its level back to 0 and sends the bubbles off.
        Blast({0, 1});
        Sweep();
        Rules().SetBigObjCan();
    }
    EXPECT_EQ(ObstacleAt({0, 1})->m_level, 0);
    Wait(0.6);
    EXPECT_EQ(Bubbled().size(), 3U);
}

TEST_F(BlockerRules, AThrownBubbleMissesAPieceThatHasLeft) {
    Draw({"M _ 1", "_ _ ."});
    // Starting at level 2 makes the single hit below the third one. The only piece on the board is
    // then the certain target.
    ObstacleAt({0, 1})->m_level = 2;
    Blast({0, 1});
    Sweep();
    const Ref<BaseBox> target = Piece({2, 1});
    Board().Box_Arr[{2, 1}] = nullptr;
    // The dots leave the machine in place; only the emptied cell gets a new piece. Neither the old
    // piece nor the new one may end up with the bubble.
    Draw({". . 2", ". . ."});
    Wait(0.6);
    EXPECT_FALSE(target->m_isBubble);
    EXPECT_FALSE(Piece({2, 1})->m_isBubble);
}

TEST_F(BlockerRules, JewelryLeftAloneForATurnGrowsBack) {
    Draw({"E2 E2 1"});
    Beside({0, 0});
    Beside({1, 0});
    // Both pieces go from 2 to 1 in the first turn, and being hit keeps them from growing back. In
    // the second turn only the right one is hit and breaks, while the left one, left alone,
    // returns to 2.
    Sweep();
    Rules().ResetJewelry();
    EXPECT_EQ(ObstacleAt({0, 0})->m_level, 1) << "hit in this turn";
    Beside({1, 0});
    Sweep();
    EXPECT_FALSE(ObstacleAt({1, 0}));
    Rules().ResetJewelry();
    EXPECT_EQ(ObstacleAt({0, 0})->m_level, 2);
    EXPECT_THAT(Sounds(), Contains("m_jerry2"));
}

TEST_F(BlockerRules, AnIceMachineFreezesOnePieceAroundIt) {
    Draw({"1 2 3 4", "5 I 1 2", "3 4 5 b"});
    Rules().DoIceMachine();
    int frozen = 0;
    // Cells without a piece, such as the machine's own, count as not frozen.
    for (const Cell cell : Board().Cells())
        frozen += Piece(cell) && Piece(cell)->iceLv > 0 ? 1 : 0;
    EXPECT_EQ(frozen, 1);
    // The machine stands at (1, 1), so column 3 is two cells away.
    EXPECT_EQ(Piece({3, 2})->iceLv, 0) << "out of its reach";
}

TEST_F(BlockerRules, AnIceMachineMakesNoIceInASwapThatBreaksIceBesideIt) {
    Draw({"1 2 3", "5 I 1/i1", "3 4 5"});
    // The iced piece right of the machine is marked as matched but not swept yet, so its ice is
    // still there. That is why the loop leaves this cell out.
    Matched({2, 1});
    Rules().DoIceMachine();
    for (const Cell cell : Board().Cells()) {
        if (cell != Cell{2, 1}) {
            EXPECT_TRUE(!Piece(cell) || Piece(cell)->iceLv == 0);
        }
    }
}

// ---- Oil and grass ----

TEST_F(BlockerRules, OilSpreadsOneFreeCellATurnAndNeverOntoSandObstaclesOrOil) {
    // The oil starts at (0, 1). Sand closes the way right, so it must go down under the cage and
    // then along the bottom row, one cell a call. This makes all three steps predictable.
    Draw({"1/o 2/s1 W1", "3/c1 4 5"});
    Goals({{Goal::Oil, 1}});
    control->isExtendOil = true;
    Rules().ExtendOil();
    EXPECT_FALSE(control->isExtendOil);
    EXPECT_TRUE(Oiled({0, 0})) << "a cage does not stop oil";
    // Spreading adds to the goal: 1 becomes 2, in the panel too.
    EXPECT_EQ(Left(0), 2);
    EXPECT_EQ(Shown(0), 2);
    Rules().ExtendOil();
    Rules().ExtendOil();
    EXPECT_TRUE(Oiled({1, 0}));
    EXPECT_TRUE(Oiled({2, 0}));
    EXPECT_FALSE(Oiled({1, 1}));
    EXPECT_FALSE(Oiled({2, 1}));
}

TEST_F(BlockerRules, ClearingOilStopsItsSpreadThisTurnAndAFinishedOilGoalIsTicked) {
    Draw({"1/o 2"});
    Goals({{Goal::Oil, 1}});
    control->isExtendOil = true;
    // The matched cell loses its oil in the sweep, which also drops the flag that was set to let
    // oil spread this turn.
    Matched({0, 0});
    Sweep();
    EXPECT_FALSE(Oiled({0, 0}));
    EXPECT_FALSE(control->isExtendOil);
    EXPECT_EQ(Left(0), 0);
    EXPECT_EQ(Shown(0), 0);
    EXPECT_THAT(Sounds(), Contains("game_target_complete"));
}

TEST_F(BlockerRules, GrassGrowsOnlyWhereItCanAndIsCountedOnce) {
    // In the top row only the first cell, a plain piece, may take grass: jelly, wood, a cage, ice
    // and a bubble cover each refuse it.
    Draw({"1 j2 W1 2/c1 3/i1 4/p1", ". . . . . ."});
    Goals({{Goal::Grass, 10}});
    for (int x = 0; x < 6; ++x)
        Rules().SetGrassBg({x, 1});
    // Column 7 lies outside the six drawn, so the call must do nothing.
    Rules().SetGrassBg({7, 1});
    EXPECT_TRUE(Grassed({0, 1}));
    for (int x = 1; x < 6; ++x)
        EXPECT_FALSE(Grassed({x, 1})) << x;
    // The second call finds the same grass and must not count it again: 10 goes to 9, not 8.
    Rules().DoGrass();
    Rules().DoGrass();
    EXPECT_EQ(Left(0), 9);
    EXPECT_EQ(Shown(0), 9);
}

}  // namespace
}  // namespace hearthside
