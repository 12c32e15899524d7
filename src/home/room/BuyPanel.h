#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/core/EventMgr.h"
#include "home/room/Step.h"

namespace hearthside {

/// The payload of `ON_BUY_STEP`.
struct BuyData {
    /// The step's position in the frontier.
    int index = 0;
};

/// The bubble beside a buy button, which names a step and sells it. Its own node is a full-screen
/// background on which a tap puts it away.
class BuyPanel : public Component, public PressHandler {
public:
    static void Describe(Schema& schema);

    /// The bubble itself.
    Ref<Button> btn_Buy;
    /// The tutorial keeps the bubble open.
    bool isLock = false;

    /// Shows it for the step at that position of the frontier, pointing at a world position.
    void Init(Vec2 targetPos, Step& step, int index);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreate() override;

private:
    enum class State { Open, Closing, Buying };

    void PlaceBubble(Vec2 targetPos);
    void SetVisible();
    void OnBuyClick();
    void BuyWithGold();
    void BuyWithFestivalCoins();
    void GiveWayTo(std::string_view offer);
    /// Records the paid step, then flies the coins from their counter into the bubble.
    void CompletePurchase(const NodeRef& counter, EventType counterChanged);

    Ref<Text> m_text_Price;
    Ref<Text> m_text_Title;
    /// From the item, and from the edges of the screen.
    float m_space = 0;
    /// The tails, for a bubble above its item and for one below.
    Ref<Node> m_arrowObj1;
    Ref<Node> m_arrowObj2;
    /// By holiday room.
    std::vector<Sprite> m_sprite_bgs;
    Ref<Step> m_step;
    int m_index = 0;
    State m_state = State::Open;
};

}  // namespace hearthside
