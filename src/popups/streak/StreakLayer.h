#pragma once

#include "engine/widgets/Image.h"
#include "framework/ui/Popup.h"

namespace hearthside {

/// Explains the win streak and lights the steps that the player has reached.
class StreakLayer : public Popup {
public:
    static void Describe(Schema& schema);

    /// It runs when the popup closes, by either button.
    void SetCallback(Callback callback) { m_callBack = std::move(callback); }

    void OnCloseClick() override;

protected:
    void OnStart() override;

private:
    void OnGoClick();
    void RunCallback() const;

    std::vector<Ref<Image>> m_rewards;
    /// The steps' pictures once they are reached.
    std::vector<Sprite> m_itemSps;
    Callback m_callBack;
};

}  // namespace hearthside
