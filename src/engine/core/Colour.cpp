/*
 * Turns text into colours and blends two colours channel by channel, the alpha included.
 */
#include "engine/core/Colour.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace hearthside {

std::optional<Colour> Colour::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Colour> kNamed[] = {{"white", kWhite},
                                                                     {"black", kBlack},
                                                                     {"clear", kClear},
                                                                     {"red", {1, 0.3F, 0.3F, 1}},
                                                                     {"yellow", {1, 0.92F, 0.2F, 1}}};
    // Names must match exactly, capitals included.
    for (const auto& [name, colour] : kNamed) {
        if (name == text)
            return colour;
    }
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // The digits must reach the end of the text, so "#12x" fails. A number too long for `bits` can
    // pass here, but its length is refused below.
    if (!text.starts_with('#') || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Repeats the digit, as 17 is 0x11: "#f80" gives 15 * 17 = 255, 8 * 17 = 136 and 0. Index 0 is
    // the last digit.
    const auto nibble = [&](int index) { return static_cast<int>(bits >> (4 * index) & 15) * 17; };
    const auto byte = [&](int index) { return static_cast<int>(bits >> (8 * index) & 255); };
    switch (text.size() - 1) {
    case 3: return FromBytes(nibble(2), nibble(1), nibble(0));
    case 6: return FromBytes(byte(2), byte(1), byte(0));
    case 8: return FromBytes(byte(3), byte(2), byte(1), byte(0));
    default: return std::nullopt;
    }
}

Colour Mix(const Colour& from, const Colour& to, float amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount),
            std::lerp(from.a, to.a, amount)};
}

}  // namespace hearthside
