#pragma once

#include "engine/widgets/Text.h"
#include "framework/ui/Popup.h"

namespace hearthside {

/// Tells of a newer version, with its release notes, and leads to the store page.
class UpdateGame : public Popup {
public:
    static void Describe(Schema& schema);

    void SetUpdateContent(std::string text);

    void OnCloseClick() override;

protected:
    void OnStart() override;

private:
    void OnGoClick();

    /// The scroll view's content.
    Ref<Text> m_contentTxt;
};

}  // namespace hearthside
