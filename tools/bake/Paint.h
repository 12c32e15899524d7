#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's way of shading: from one base colour come the highlight, the shadow, the outline and
/// the gradients between them, so that a drawing takes a whole palette from a single parameter.
namespace bake {

std::string Mix(std::string_view from, std::string_view to, double amount);
std::string Lighten(std::string_view colour, double amount);
/// Darkens while deepening the hue, as a painter would; plain black makes shadows muddy.
std::string Darken(std::string_view colour, double amount);

struct Gradient {
    std::string_view element;
    /// The element's attributes, its closing bracket and its stops.
    std::string body;
};

/// The gradient of that kind over the given colours; none when the kind is unknown.
std::optional<Gradient> MakeGradient(std::string_view kind, const std::vector<std::string>& colours);

}  // namespace bake
