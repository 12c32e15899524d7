#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace hearthside {

/// The offers down the right side of the home screen: diamonds for a video, the gold reserve, and
/// festival coins for a video while the holiday event drops them.
class RightBar : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Button> btn_Video;
    Ref<Button> btn_Reserve;
    Ref<Button> btn_hallowVideo;
    Ref<Text> text_Reserve;

    void HideReserveButton();

protected:
    void OnStart() override;

private:
    void OnVideoBtnClick();
    void OnReserveBtnClick();
    void OnHallowVideoBtnClick();
    void Open(std::string_view path);
};

}  // namespace hearthside
