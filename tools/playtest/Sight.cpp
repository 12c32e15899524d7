/*
 * Turns the stage's current drawing list into answers about what can be seen and touched. Each
 * query takes a new snapshot of the shown nodes, filters it by path or by component, and, where a
 * touch matters, tries points until the stage's own hit test leads back to the wanted node.
 * Nothing is kept between calls, so an answer holds only for the moment it was asked. The searches
 * for one node walk the snapshot backward, because what is drawn later lies on top.
 */
#include "playtest/Sight.h"

#include <algorithm>
#include <ranges>

#include "engine/Application.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace hearthside::sight {
namespace {

/// The fractions of a node's width and height at which touches are tried, from the middle outward.
constexpr std::array kProbes{0.5F, 0.35F, 0.65F, 0.2F, 0.8F, 0.05F, 0.95F};
/// In pixels: the box of a line is a little larger than its letters.
constexpr float kEdgeTolerance = 2;

// It refers to the node without owning it, so a list of these must not outlive a change to the
// scene.
struct Shown {
    Node& node;
    DrawState state;

    // A node can be on the drawing list and still show nothing, when its tint is fully transparent
    // or its transform squashes it flat.
    bool IsVisible() const { return state.tint.a > 0 && !state.toWindow.IsFlat(); }
};

// The stage is arranged first, so that the transforms and clips belong to the present layout even
// when no frame has run since a change. Nodes already marked for removal are left out.
std::vector<Shown> ShownNodes() {
    Stage& stage = App().GetStage();
    stage.Arrange();
    std::vector<Shown> shown;
    stage.ForEachShown([&](Node& node, const DrawState& state) {
        if (!node.IsDoomed())
            shown.push_back({node, state});
    });
    return shown;
}

template <class Handler>
bool Has(const Node& node) {
    return std::ranges::any_of(node.Components(),
                               [](const auto& component) { return dynamic_cast<Handler*>(component.get()); });
}

// The root is its own parent, and that is what ends the climb.
bool IsWithin(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (&node != &node.Parent() && IsWithin(node.Parent(), ancestor));
}

/// A touch counts when it works what the node works, and not some button that lies over or inside it.
bool Reaches(Vec2 pixel, Node& node) {
    const Ref<Node> hit = App().GetStage().HitTest(pixel);
    const Ref<Node> target = Input::PressTargetOf(node);
    if (!hit)
        return false;
    // A node with a press target is reached when the touched node leads to the same target, as a
    // label on a button does. A node without one is reached when the touch lands on it or on
    // something inside it.
    return target ? Input::PressTargetOf(hit) == target : IsWithin(*hit, node);
}

/// Tries the rectangle of the node at `index`, and then those of the nodes below it.
std::optional<Vec2> PointOn(const std::vector<Shown>& shown, std::size_t index) {
    // Parents come before their children in drawing order, so a node's subtree is one unbroken
    // stretch of the list and the loop can stop at the first node outside it. The children's boxes
    // matter when the node's own box is empty, clipped away or covered.
    Node& node = shown[index].node;
    for (; index < shown.size() && IsWithin(shown[index].node, node); ++index) {
        const auto& [part, state] = shown[index];
        // Only the part inside the clip is probed, so a row scrolled half out of its view is tried
        // on the half that shows.
        const Rect box = (state.toWindow * part.Area()).Intersection(state.clip);
        if (box.IsEmpty())
            continue;
        // The middle comes first and ends the search if it works. A box with no reachable point
        // costs 7 x 7 = 49 hit tests.
        for (const float y : kProbes) {
            for (const float x : kProbes) {
                if (const Vec2 pixel = glm::round(box.At({x, y})); Reaches(pixel, node))
                    return pixel;
            }
        }
    }
    return std::nullopt;
}

std::vector<Target> Targets(bool (*isWanted)(const Node&)) {
    const std::vector<Shown> shown = ShownNodes();
    std::vector<Target> targets;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!isWanted(shown[i].node))
            continue;
        if (const auto point = PointOn(shown, i))
            targets.push_back({shown[i].node.Path(), *point});
    }
    return targets;
}

std::string WithoutCloneMarks(std::string_view path) {
    constexpr std::string_view kMark = "(Clone)";
    std::string plain(path);
    // Every mark goes, not just the last: "a(Clone)/b(Clone)" becomes "a/b".
    for (std::size_t at; (at = plain.find(kMark)) != std::string::npos;)
        plain.erase(at, kMark.size());
    return plain;
}

}  // namespace

// The slash put before both makes the match start at a whole name: "close" fits "bg/close" but not
// "bg/disclose". The path is compared with its marks first, so an end that includes "(Clone)" can
// still match.
bool PathEndsIn(std::string_view path, std::string_view end) {
    const std::string whole = "/" + std::string(path);
    const std::string tail = (end.starts_with('/') ? "" : "/") + std::string(end);
    return whole.ends_with(tail) || WithoutCloneMarks(whole).ends_with(tail);
}

Ref<Node> Find(std::string_view path) {
    const std::vector<Shown> shown = ShownNodes();
    for (const Shown& each : shown | std::views::reverse) {
        if (PathEndsIn(each.node.Path(), path))
            return each.node;
    }
    return nullptr;
}

// A covered node does not end the search, so the point may belong to a lower node of the same path
// than the one that Find returns.
std::optional<Vec2> Reach(std::string_view path) {
    const std::vector<Shown> shown = ShownNodes();
    for (std::size_t i = shown.size(); i-- > 0;) {
        if (!PathEndsIn(shown[i].node.Path(), path))
            continue;
        if (const auto point = PointOn(shown, i))
            return point;
    }
    return std::nullopt;
}

std::vector<Target> Buttons() {
    // Where there is a Button its interactable flag alone decides, so a disabled one is not listed
    // whatever other handlers the node has.
    return Targets([](const Node& node) {
        if (const Ref<Button> button = node.Get<Button>())
            return button->interactable;
        return (Has<PressHandler>(node) || Has<TextHandler>(node)) && !Has<DragHandler>(node);
    });
}

std::vector<Target> Draggables() {
    return Targets(Has<DragHandler>);
}

std::vector<Label> Labels() {
    const Rect screen = App().GetStage().WorldToWindow() * Scene().Area();
    std::vector<Label> labels;
    for (const Shown& shown : ShownNodes()) {
        const Ref<Text> text = shown.node.Get<Text>();
        if (!text || text->GetText().empty() || text->colour.a <= 0 || !shown.IsVisible())
            continue;
        // The box is that of the laid-out text, not of the node, so letters that run past the
        // node's area are measured too.
        const Rect box = shown.state.toWindow * text->Layout().Extent();
        const Rect seen = box.Intersection(shown.state.clip);
        if (seen.IsEmpty())
            continue;
        // A scroll view cuts its labels off by design.
        const Vec2 lost = box.Size() - seen.Size();
        const bool leavesScreen = shown.state.clip == screen && std::max(lost.x, lost.y) > kEdgeTolerance;
        labels.push_back({shown.node.Path(), text->GetText(), leavesScreen || text->Overflows()});
    }
    return labels;
}

std::vector<std::string> OpenTemplates() {
    std::vector<std::string> paths;
    for (const Shown& shown : ShownNodes()) {
        const std::string& path = shown.node.templatePath;
        if (!path.empty() && std::ranges::find(paths, path) == paths.end())
            paths.push_back(path);
    }
    return paths;
}

}  // namespace hearthside::sight
