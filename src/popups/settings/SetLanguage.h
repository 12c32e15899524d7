#pragma once

#include "engine/widgets/Button.h"
#include "framework/ui/Popup.h"

namespace hearthside {

/// The language picker. A choice takes effect at once.
class SetLanguage : public Popup {
public:
    static void Describe(Schema& schema);

    /// The hidden screen to show again on closing.
    void SetPreObj(Ref<Node> screen) { m_preObj = std::move(screen); }

    void OnCloseClick() override;

protected:
    void OnStart() override;

private:
    void OnItemClick(int index);
    void Select(int index);

    /// By language id.
    std::vector<Ref<Button>> m_items;
    Ref<Node> m_preObj;
};

}  // namespace hearthside
