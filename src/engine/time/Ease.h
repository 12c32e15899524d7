#pragma once

#include <optional>
#include <string_view>

namespace hearthside {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutCirc,
    OutQuart,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    /// In-back with a smaller dip: an overshoot of 1.2 in place of 1.70158.
    InBackSoft,
};

/// Maps 0 to 0 and 1 to 1.
float Eased(Ease ease, float progress);
/// The same with how far the back eases go beyond their ends (1.70158 by default); the others ignore it.
float Eased(Ease ease, float progress, float overshoot);

/// By the name that templates use: "linear", "inSine", "outBack" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace hearthside
