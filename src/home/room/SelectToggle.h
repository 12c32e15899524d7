#pragma once

#include "engine/scene/Input.h"
#include "engine/widgets/Image.h"

namespace hearthside {

/// The fourth style, which only holiday rooms have, comes with the holiday's offer.
inline constexpr int kHolidayStyle = 3;

/// One thumbnail of the style bar. Its card tells a plain style from one behind a video or an offer.
class SelectToggle : public Component {
public:
    static void Describe(Schema& schema);

    /// `thumbnail` may be null.
    void Init(int index, const Sprite& thumbnail, bool isVideo);
    void SetSelected(bool isSelected);

private:
    void OnClick();
    const std::vector<Sprite>& Cards() const;

    int m_index = 0;
    bool m_isVideo = false;
    Ref<Image> m_graphic;
    Ref<Image> m_furniture;
    Ref<Image> m_obj_watch;
    /// Each has the card at rest and selected. The holiday cards are for holiday room 1, and for the others.
    std::vector<Sprite> m_selectBgSps;
    std::vector<Sprite> m_selectVideoBgSps;
    std::vector<Sprite> m_selectBuyBgSps;
    std::vector<Sprite> m_selectBuyBgSps2;
    Sprite m_festivalSp;
};

}  // namespace hearthside
