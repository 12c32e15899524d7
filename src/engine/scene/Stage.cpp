/*
 * Keeps two node trees, the scene and the overlay, and takes them through starts, destruction,
 * scene changes, layout, drawing and touches. Starts, dooms and a scene request are queued in
 * members, and EndFrame() works through them until no doomed node is left. Drawing and hit testing
 * share WorldToWindow(): Walk() carries a DrawState from parent to child, while HitTest() takes
 * the pixel the opposite way through inverse transforms. Arrange() has to come before either of
 * them, as they read the placements it settles.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cstdint>

#include "engine/Application.h"
#include "engine/scene/SceneMemory.h"
#include "engine/scene/Template.h"

namespace hearthside {
namespace {

constexpr float kNarrowestAspect = 4.0F / 3;
constexpr float kWidestAspect = 64.0F / 27;
/// A drawing component's own fields, and most of those of an image or a text.
constexpr std::size_t kComponentReadAhead = 128;

// The width is fixed and the height follows the window's shape within limits: a 1920 by 1080
// window gives 1280 by 720, while very wide windows stop at a height of 540 and tall ones at 960.
Vec2 CanvasSizeFor(Vec2 window) {
    return {kCanvasWidth, std::clamp(kCanvasWidth * window.y / window.x, kCanvasWidth / kWidestAspect,
                                     kCanvasWidth / kNarrowestAspect)};
}

}  // namespace

// A size of at least 1 each way keeps the divisions by the window's width, and the inverse of
// WorldToWindow(), away from zero.
Stage::Stage(glm::ivec2 windowSize)
    : m_windowSize(glm::max(windowSize, 1)),
      m_scene(std::make_unique<Node>("")),
      m_overlay(std::make_unique<Node>("")) {
    m_scene->sizeDelta = m_overlay->sizeDelta = CanvasSizeFor(m_windowSize);
}

Node& Stage::Canvas() const {
    const Ref<Node> canvas = m_scene->Find("Canvas");
    return canvas ? *canvas : *m_scene;
}

Transform Stage::WorldToWindow() const {
    const Vec2 fit = Vec2(m_windowSize) / CanvasSize();
    // The smaller ratio shows the whole canvas. With a 1280 by 720 canvas in a 1920 by 1200 window
    // the ratios are 1.5 and 1.67, so 1.5 is taken and 60 pixels stay free above and below.
    const float pixelsPerUnit = std::min(fit.x, fit.y);
    // World y points up and pixel y down, hence the negative scale; the world's origin lands in
    // the middle of the window.
    return Transform::Of(Vec2(m_windowSize) * 0.5F, 0, {pixelsPerUnit, -pixelsPerUnit});
}

void Stage::RunStarts() {
    // By index: a start may instantiate more.
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        Component* component = m_unstarted[i].Get();
        // Entries passed over here, such as those of disabled components, leave the list with the
        // rest in the clear() below.
        if (!component || !component->m_isEnabled || component->m_phase != Component::Phase::Created ||
            component->GetNode().IsDoomed())
            continue;
        // Set before the call, so a component that is listed twice still starts once.
        component->m_phase = Component::Phase::Started;
        Guard([&] { component->OnStart(); });
    }
    m_unstarted.clear();
}

void Stage::SweepDoomed() {
    while (!m_doomed.empty()) {
        // The list is taken out whole, so nodes doomed by the calls below gather in a fresh one,
        // which the outer loop then handles.
        const std::vector<Ref<Node>> doomed = std::exchange(m_doomed, {});
        // Every node of the batch retires before the first is detached, so what runs on retiring
        // still finds the others in the tree. The refs are tested again in the second pass, as a
        // node may have gone in the meantime.
        for (const Ref<Node>& node : doomed) {
            if (node)
                node->Retire();
        }
        for (const Ref<Node>& node : doomed) {
            if (node)
                node->Detach();
        }
    }
}

// Starts come last so that they also reach the components of a scene just loaded. A start may doom
// nodes, which calls for another round. The request is taken out before the switch, so one made
// during the switch is kept for the next round or, if nothing is doomed, the next frame.
void Stage::EndFrame() {
    do {
        SweepDoomed();
        if (const auto name = std::exchange(m_nextScene, std::nullopt))
            SwitchScene(*name);
        RunStarts();
    } while (!m_doomed.empty());
}

// An unknown name leaves the current scene as it is, with the request already spent.
void Stage::SwitchScene(const std::string& name) {
    const std::shared_ptr<const Template> scene = App().GetResources().Scene(name);
    if (!scene)
        return;
    m_scene->Retire();
    // The old scene is destroyed with the new root in its place, as whatever it calls may ask for the scene.
    std::exchange(m_scene, std::make_unique<Node>(name)).reset();
    scene_memory::SortFreePlaces();
    // After construction, this is where the canvas takes on the window's shape; a mere resize
    // leaves it alone. The overlay gets the same size, since both trees share one root state.
    m_scene->sizeDelta = m_overlay->sizeDelta = CanvasSizeFor(m_windowSize);
    scene->InstantiateAsScene(*m_scene);
}

// The two roots themselves stay, so Scene() and Overlay() remain valid; the last sweep takes what
// the teardown doomed.
void Stage::Clear() {
    for (const auto& root : {m_scene.get(), m_overlay.get()}) {
        root->Retire();
        root->DestroyChildren();
    }
    SweepDoomed();
}

void Stage::Arrange() {
    Arrange(*m_scene);
    Arrange(*m_overlay);
}

void Stage::Arrange(Node& node) {
    // Most branches have nothing to arrange, and are passed by.
    if (!node.m_isActive || node.m_arrangers == 0)
        return;
    // Children go first, so a parent arranges them by sizes that are already up to date. The index
    // loop also copes with a list that grows on the way.
    for (std::size_t i = 0; i < node.m_children.size(); ++i)
        Arrange(*node.m_children[i]);
    for (const auto& component : node.m_components) {
        if (component->m_arranges)
            Guard([&] { component->Arrange(); });
    }
}

DrawState Stage::RootState() const {
    const Transform toWindow = WorldToWindow();
    return {toWindow, kWhite, toWindow * m_scene->Area()};
}

template <bool kToDraw, class Visitor>
void Stage::Walk(Node& node, const DrawState& outer, const Visitor& visit) {
    // An inactive node hides its whole branch.
    if (!node.m_isActive || (kToDraw && node.m_drawers == 0))
        return;
    DrawState state{outer.toWindow * node.PosedToParent(), outer.tint, outer.clip};
    // Alpha multiplies down the tree: 0.5 on a parent and 0.5 on its child draw the child at 0.25.
    state.tint.a *= node.alpha * node.pose.alpha;
    bool clipsChildren = false;
    // This flag gates Clips() as well as Adjust(), so it must also be set for a component that
    // only clips. Changes made by Adjust() pass on to the children through `state`.
    if (node.m_hasAdjusters) {
        for (const auto& component : node.m_components) {
            if (component->m_adjusts)
                component->Adjust(state);
            clipsChildren = clipsChildren || component->Clips();
        }
    }
    // Visited before the clip is narrowed, so a node's own area cuts its children and not itself.
    visit(node, state);
    if (clipsChildren)
        state.clip = state.clip.Intersection(state.toWindow * node.Area());
    for (const auto& child : node.m_children)
        Walk<kToDraw>(*child, state, visit);
}

void Stage::ReadAhead::Fetch() {
    constexpr std::uintptr_t kLine = 64;
    for (const Span& span : m_spans) {
        // Starts at the line that holds the first byte: 40 bytes from address 100 touch the lines
        // at 64 and 128.
        for (std::uintptr_t line = span.start & ~(kLine - 1); line < span.start + span.bytes; line += kLine)
            __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
    m_spans.clear();
}

void Stage::Draw(DrawList& list) const {
    m_readAhead.Fetch();
    const DrawState root = RootState();
    list.windowSize = m_windowSize;
    list.pixelsPerUnit = root.toWindow.columns[0].x;
    list.commands.clear();
    const auto draw = [&](Node& node, const DrawState& state) {
        // The span runs from the Placement base to the end of m_drawers; a field that the walk
        // reads outside it would not be fetched ahead.
        const auto* walked = reinterpret_cast<const std::byte*>(static_cast<const Placement*>(&node));
        m_readAhead.Note(walked, reinterpret_cast<const std::byte*>(&node.m_drawers + 1) - walked);
        m_readAhead.Note(node.m_children.data(), node.m_children.size() * sizeof(node.m_children[0]));
        // Most nodes hold only behaviours, or are there to group and place others.
        if (!node.m_hasDrawers || state.tint.a <= 0 || state.toWindow.IsFlat())
            return;
        m_readAhead.Note(node.m_components.data(), node.m_components.size() * sizeof(node.m_components[0]));
        for (const auto& component : node.m_components) {
            if (component->m_draws) {
                m_readAhead.Note(component.get(), kComponentReadAhead);
                Guard([&] { component->Draw(state, list); });
            }
        }
    };
    // The overlay's commands follow the scene's, which puts it on top; HitTest() asks the two in
    // the opposite order.
    Walk<true>(*m_scene, root, draw);
    Walk<true>(*m_overlay, root, draw);
}

void Stage::ForEachShown(const std::function<void(Node&, const DrawState&)>& visit) const {
    Walk<false>(*m_scene, RootState(), visit);
    Walk<false>(*m_overlay, RootState(), visit);
}

Ref<Node> Stage::HitTest(Vec2 pixel) const {
    const Vec2 point = WorldToWindow().Inverse() * pixel;
    // A touch beside the canvas, where the window's shape leaves a margin, hits nothing.
    if (!m_scene->Area().Contains(point))
        return nullptr;
    Node* hit = HitTest(*m_overlay, point);
    return hit ? hit : HitTest(*m_scene, point);
}

Node* Stage::HitTest(Node& node, Vec2 pointInParent) {
    if (!node.m_isActive || !node.touchable || node.m_isDoomed)
        return nullptr;
    const Transform toParent = node.PosedToParent();
    // A flat transform has no inverse, and nothing under it can be seen.
    if (toParent.IsFlat())
        return nullptr;
    const Vec2 point = toParent.Inverse() * pointInParent;
    const bool isInside = node.Area().Contains(point);
    // Children may reach beyond their parent's area and still be hit, unless the parent clips
    // them.
    if (!isInside && std::ranges::any_of(node.m_components, &Component::Clips))
        return nullptr;
    // Backwards, since the child drawn last lies on top; the node itself comes after all its
    // children because it is drawn beneath them.
    for (auto child = node.m_children.rbegin(); child != node.m_children.rend(); ++child) {
        if (Node* hit = HitTest(**child, point))
            return hit;
    }
    const auto hits = [&](const auto& component) { return component->Hits(point); };
    return isInside && std::ranges::any_of(node.m_components, hits) ? &node : nullptr;
}

int Stage::CountNodes() const {
    return static_cast<int>(m_scene->Subtree().size() + m_overlay->Subtree().size());
}

}  // namespace hearthside
