#pragma once

#include "engine/resources/Resources.h"

namespace hearthside {

/// Mixed into a page that takes the place of the screen that opened it, and gives it back on closing.
class ReturningPage {
public:
    void SetPreObj(const NodeRef& screen) { m_preObj = screen; }

protected:
    void ShowPreObj() const {
        if (m_preObj)
            m_preObj->SetActive(true);
    }

    Ref<Node> m_preObj;
};

/// Hides `screen`, and opens beside it a page that will show it again.
template <std::derived_from<ReturningPage> Page>
void OpenInPlaceOf(Node& screen, std::string_view path) {
    Instantiate<Page>(path, screen.Parent())->SetPreObj(screen);
    screen.SetActive(false);
}

}  // namespace hearthside
