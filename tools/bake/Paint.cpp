/*
 * Derives colours from colours and writes gradients as SVG markup. Mix, Lighten and Darken parse
 * hexadecimal text into channels from 0 to 1, work on these and format them again. MakeGradient
 * builds its highlights and shadows with them and strings the results together as stops.
 */
#include "bake/Paint.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "bake/Expression.h"

namespace bake {
namespace {

using Rgb = std::array<double, 3>;

// Takes "#rgb" or "#rrggbb". A short digit over 15 equals the doubled digit over 255: a is 10 /
// 15, and aa is 170 / 255. Parsing must reach the end of the text, so "#12g" is refused.
Rgb Parse(std::string_view text) {
    const bool isShort = text.size() == 4;
    unsigned bits = 0;
    if (!text.starts_with('#') || (!isShort && text.size() != 7) ||
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr !=
            text.data() + text.size())
        throw SourceError(fmt::format("\"{}\" is not a colour", text));
    if (isShort)
        return {(bits >> 8) / 15.0, (bits >> 4 & 15) / 15.0, (bits & 15) / 15.0};
    return {(bits >> 16) / 255.0, (bits >> 8 & 255) / 255.0, (bits & 255) / 255.0};
}

std::string Format(const Rgb& colour) {
    const auto byte = [&](int channel) { return std::lround(std::clamp(colour[channel], 0.0, 1.0) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(0), byte(1), byte(2));
}

std::string Stop(double offset, std::string_view colour, double opacity = 1) {
    return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", offset, colour, opacity);
}

std::string EvenStops(const std::vector<std::string>& colours) {
    std::string stops;
    // Three colours stand at 0, 0.5 and 1. The lower bound keeps a single colour from dividing 0
    // by 0.
    const double last = std::max(1.0, static_cast<double>(colours.size()) - 1);
    for (std::size_t i = 0; i < colours.size(); ++i)
        stops += Stop(static_cast<double>(i) / last, colours[i]);
    return stops;
}

}  // namespace

// An `amount` of 0 gives `from` and 1 gives `to`. Halfway from "#000" to "#fff" is "#808080".
std::string Mix(std::string_view from, std::string_view to, double amount) {
    Rgb colour = Parse(from);
    const Rgb other = Parse(to);
    for (std::size_t i = 0; i < colour.size(); ++i)
        colour[i] = std::lerp(colour[i], other[i], amount);
    return Format(colour);
}

std::string Lighten(std::string_view colour, double amount) {
    return Mix(colour, "#fffdf4", amount);
}

std::string Darken(std::string_view colour, double amount) {
    Rgb rgb = Parse(colour);
    // The floor keeps black from dividing by zero.
    const double brightest = std::max({rgb[0], rgb[1], rgb[2], 0.01});
    for (double& channel : rgb)
        channel = brightest * (1 - amount * 0.85) * std::pow(channel / brightest, 1 + amount * 1.6);
    return Format(rgb);
}

std::optional<Gradient> MakeGradient(std::string_view kind, const std::vector<std::string>& colours) {
    constexpr std::string_view kLinear = "linearGradient";
    constexpr std::string_view kRadial = "radialGradient";
    // SVG gradients run from left to right by default; these attributes turn them from top to
    // bottom.
    const std::string kDownward = R"(x2="0" y2="1">)";
    // An empty list throws here, whatever the kind. Only "down" and "across" use more than the
    // first colour.
    const std::string& base = colours.at(0);

    if (kind == "shade")
        return Gradient{kLinear, kDownward + EvenStops({Lighten(base, 0.26), base, Darken(base, 0.16)})};
    if (kind == "round")
        return Gradient{kLinear, ">" + Stop(0, Darken(base, 0.08)) + Stop(0.3, Lighten(base, 0.32)) +
                                     Stop(0.6, base) + Stop(1, Darken(base, 0.24))};
    // The centre lies up and to the left, where the highlight falls.
    if (kind == "ball")
        return Gradient{kRadial, R"(cx=".36" cy=".28" r=".85">)" +
                                     EvenStops({Lighten(base, 0.58), base, Darken(base, 0.3)})};
    if (kind == "glow")
        return Gradient{kRadial, ">" + Stop(0, base) + Stop(0.45, base, 0.45) + Stop(1, base, 0)};
    if (kind == "veil")
        return Gradient{kLinear, kDownward + Stop(0, base) + Stop(1, base, 0)};
    if (kind == "down")
        return Gradient{kLinear, kDownward + EvenStops(colours)};
    if (kind == "across")
        return Gradient{kLinear, ">" + EvenStops(colours)};
    return std::nullopt;
}

}  // namespace bake
