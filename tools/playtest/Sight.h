#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// What a player would see and could touch in the running application. Lists are in drawing order, and
/// points are window pixels. A path given here need only be the end of a node's, such as "bg/close", and
/// may leave out "(Clone)".
namespace hearthside::sight {

struct Target {
    std::string path;
    /// Somewhere that a touch reaches it; its middle if that will do.
    Vec2 point;
};

struct Label {
    std::string path;
    std::string text;
    /// Whether it leaves its box or the screen, or lacks a glyph.
    bool overflows = false;
};

bool PathEndsIn(std::string_view path, std::string_view end);

/// The topmost active node at that path, covered or not; empty when there is none.
Ref<Node> Find(std::string_view path);
/// Where to tap the topmost node at that path that a tap reaches.
std::optional<Vec2> Reach(std::string_view path);

/// What a tap reaches and works, apart from what also takes drags, as a board's cells do.
std::vector<Target> Buttons();
/// What a drag reaches.
std::vector<Target> Draggables();
std::vector<Label> Labels();
/// The resource paths of the active template instances, each once.
std::vector<std::string> OpenTemplates();

}  // namespace hearthside::sight
