#pragma once

#include "engine/scene/Input.h"
#include "engine/time/Routine.h"
#include "home/room/OpenBuyButton.h"
#include "home/room/SelectPanel.h"

namespace hearthside {

/// The root of a room. It binds the room's items to the save, keeps a buy button on each step that can be
/// bought now (the frontier), and leads a purchase through its stages:
///
///     bubble, ON_BUY_STEP, style bar, progress bar, perhaps a gift, SET_PROGRESS, the new frontier
///
/// When no step is left it shows the finished room off and takes its picture.
class StepMgr : public Component, public PressHandler {
public:
    static void Describe(Schema& schema);

    /// The items, in drawing order.
    std::vector<Ref<StepObj>> steps;
    /// The frontier, and the buy button of each of its steps.
    std::vector<Ref<StepObj>> currentSteps;
    std::vector<Ref<OpenBuyButton>> openBuys;
    /// The decorate mode is on.
    bool lookStatus = false;

    /// Bind the room to the record of a chapter room, or to that of the holiday room `festivalRoom`.
    void InitMapData(int levelIndex, int roomIndex);
    void InitFestivalData();

    /// Empty, and logged, when the room has no such item.
    Ref<StepObj> FindStepObj(std::string_view stepName) const;

    void SetSelectBtnsActive(bool isActive) { m_selectBtnGrid->SetActive(isActive); }
    void SetOpenBuysActive(bool isActive);

    /// Whether a purchase or a change of style is under way; until it ends, no other can begin.
    bool IsBusy() const { return m_purchase || m_styleBar; }
    /// Opens the style bar of a bought item.
    void Restyle(StepObj& item);
    /// Takes a picture for the decorate mode's camera.
    void CutScreenEvent();

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreate() override;

private:
    struct Purchase {
        /// The step's position in the frontier.
        int index;
        bool isStyled = false;
    };

    void Bind(RoomData& room);
    void FindCurrentSteps(const StepNames& parents, const RoomData& room);
    /// Adds a step to the frontier, with a new buy button.
    void Offer(StepObj& item);
    void OpenStyleBar(StepObj& item, Callback onPurchaseStyled);

    void OnBuyStep(const BuyData& buy);
    void ResetCurrentSteps();
    void RefreshRings();
    void RewardGiftBox(int type);
    void SetProgressBar();
    void MoveFrontier(int boughtIndex);
    void HideMainBtn();
    void ShowMainBtn();

    void Complete();
    void ShowAll();
    void NextRoom();
    Routine Capturing(double delay, std::string popup);

    StepNames m_startSteps;
    Ref<Node> m_selectBtnGrid;
    /// The room is drawn large enough to shrink a little on a wide screen.
    bool m_isAdapt = false;
    std::optional<Purchase> m_purchase;
    Ref<SelectPanel> m_styleBar;
};

}  // namespace hearthside
