#pragma once

#include <optional>
#include <string_view>

namespace hearthside {

/// Channels from 0 to 1; the alpha is not premultiplied.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Colour FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0F, green / 255.0F, blue / 255.0F, alpha / 255.0F};
    }
    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or one of a few names, such as "white" and "clear".
    static std::optional<Colour> Parse(std::string_view text);

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator*(const Colour& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0, 1};
inline constexpr Colour kClear{1, 1, 1, 0};

Colour Mix(const Colour& from, const Colour& to, float amount);

}  // namespace hearthside
