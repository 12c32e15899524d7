/*
 * Keeps the tree of nodes and takes their components through creation, enabling and retirement.
 * `Attach`, `Detach` and the moves built on it keep the counts of drawers and arrangers right in a
 * node and in each of its ancestors. New components go through `Awaken`, which ends in
 * `SyncEnabling`; that pass runs again when a node is shown, hidden or given another parent.
 * `Destroy` only queues a node with the stage, and `Retire` is what tells its components. Sizes
 * and positions are worked out from the parents on each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"

namespace hearthside {

// The root's name is left out for nodes below it, so the result suits the root's `Find`: "close"
// in "bg" under the root gives "bg/close".
std::string Node::Path() const {
    return m_parent && m_parent->m_parent ? m_parent->Path() + "/" + name : name;
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.emplace_back(*child);
    return children;
}

// Takes one name per call: "bg/close" looks for "bg" here, then for "close" in it. The first child
// with the name decides, so a later sibling of the same name is not tried.
Ref<Node> Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? Ref<Node>(*child) : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

// Searches a child's whole branch before the next child, so a deep match in the first branch wins
// over a direct child further on. The node itself is not tested.
Ref<Node> Node::FindBelow(std::string_view nodeName) const {
    for (const auto& child : m_children) {
        if (Ref<Node> found = child->name == nodeName ? Ref<Node>(*child) : child->FindBelow(nodeName))
            return found;
    }
    return nullptr;
}

Node& Node::AddChild(std::string childName) {
    Node& child = *m_children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.m_parent = this;
    return child;
}

Ref<Node> Node::CloneUnder(Node& parent) const {
    // Listed before any copy is added, so that a clone placed inside its own original doesn't copy
    // itself without end.
    const std::vector<Node*> originals = const_cast<Node&>(*this).Subtree();
    CloneMap copies;
    for (const Node* original : originals) {
        // Parents come first in the list, so the copy of a node's parent is already in the map.
        Node& copy = (original == this ? parent : *copies.Of(original->m_parent)).AddChild(original->name);
        static_cast<Placement&>(copy) = *original;
        copy.m_isActive = original->m_isActive;
        copies.Add(*original, copy);
        for (const auto& component : original->m_components) {
            if (const ComponentType* type = ComponentType::Of(*component))
                copies.Add(*component, copy.Attach(type->Make()));
        }
    }
    // Fields are copied in a second pass because one may refer to a node or component anywhere in
    // the branch, and its copy must be in the map by then.
    for (const Node* original : originals) {
        for (const auto& component : original->m_components) {
            if (const ComponentType* type = ComponentType::Of(*component))
                type->Fields().Copy(*component, *copies.Of(component.get()), copies);
        }
    }
    Node& root = *copies.Of(originals.front());
    root.name += "(Clone)";
    root.Awaken();
    return root;
}

// The node must have a parent. Its counts leave the old ancestors before the link to them is
// cleared; whoever takes the result must set the new parent and add the counts there.
std::unique_ptr<Node> Node::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    m_parent->m_children.erase(place);
    m_parent->CountBelow(-m_arrangers, -m_drawers);
    m_parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent) {
    // Refuses the root, which has no parent to leave, and a move into the node's own branch, which
    // would make a cycle.
    for (const Node* above = &parent; above; above = above->m_parent) {
        if (above == this || !m_parent)
            return ReportProblem("{} cannot be moved under {}", Path(), parent.Path());
    }
    // These depend on the present parent, so they are read before the node leaves it.
    const Vec2 size = Size();
    const Transform oldParent = m_parent->ToWorld();
    const Transform newParent = parent.ToWorld();
    const Vec2 position = LocalPosition();

    parent.m_children.push_back(Detach());
    m_parent = &parent;
    parent.CountBelow(m_arrangers, m_drawers);
    // Under other anchors' spans the same size needs another `sizeDelta`: a child that fills a
    // parent 100 wide has 0, and under one 300 wide it gets -200.
    SetSize(size);
    // Carries the pivot from the old parent's space to the new one's. Leaving a parent of scale 2
    // for one of scale 1 doubles the node's own scale. With a flat parent, neither is converted.
    if (!oldParent.IsFlat() && !newParent.IsFlat()) {
        const Transform change = newParent.Inverse() * oldParent;
        SetLocalPosition(change * position);
        scale *= Vec2{glm::length(change.columns[0]), glm::length(change.columns[1])};
    }
    SyncEnabling();
}

int Node::SiblingIndex() const {
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_parent)
        return;
    // The index counts among the siblings left once this one is out. With three children,
    // `BringToFront` asks for 3, which is clamped to 2, the end of the remaining two.
    Node* parent = m_parent;
    std::unique_ptr<Node> self = Detach();
    parent->m_children.insert(parent->m_children.begin() + std::clamp(index, 0, parent->ChildCount()),
                              std::move(self));
    m_parent = parent;
    parent->CountBelow(m_arrangers, m_drawers);
}

void Node::SetActive(bool isActive) {
    if (std::exchange(m_isActive, isActive) != isActive)
        SyncEnabling();
}

// Does nothing to the root, and the flag keeps a node from being queued twice. The node stays in
// its parent's list, so `DestroyChildren` can loop over that list.
void Node::Destroy() {
    if (m_parent && !std::exchange(m_isDoomed, true))
        App().GetStage().m_doomed.emplace_back(this);
}

void Node::DestroyAfter(double seconds) {
    After(seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    for (const auto& child : m_children)
        child->Destroy();
}

// Leaves the component without any calls to it: the caller runs `Awaken` once the fields are set.
Component& Node::Attach(std::unique_ptr<Component> component) {
    component->m_node = this;
    if (component->m_arranges || component->m_draws)
        CountBelow(component->m_arranges ? 1 : 0, component->m_draws ? 1 : 0);
    m_hasAdjusters = m_hasAdjusters || component->m_adjusts || component->m_mayClip;
    m_hasDrawers = m_hasDrawers || component->m_draws;
    return *m_components.emplace_back(std::move(component));
}

// Before the component is attached only its flag changes, and `Attach` counts it then. Afterwards
// only a real change reaches the counts, so a repeated call adds nothing.
void Component::SetArranging(bool isArranging) {
    isArranging = isArranging && m_canArrange;
    if (std::exchange(m_arranges, isArranging) != isArranging && m_node)
        m_node->CountBelow(isArranging ? 1 : -1, 0);
}

void Node::CountBelow(int arrangers, int drawers) {
    for (Node* node = this; node; node = node->m_parent) {
        node->m_arrangers += arrangers;
        node->m_drawers += drawers;
    }
}

std::vector<Node*> Node::Subtree() {
    std::vector<Node*> nodes;
    nodes.reserve(1 + 2 * m_children.size());
    CollectSubtree(nodes);
    return nodes;
}

void Node::CollectSubtree(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const auto& child : m_children)
        child->CollectSubtree(nodes);
}

// The walks below call into the game, which may add or move nodes and components. They go over a
// list taken beforehand; its pointers hold because nothing is freed before the end of the frame.

void Node::Awaken() {
    std::vector<Component*> fresh;
    for (const Node* node : Subtree()) {
        for (const auto& component : node->m_components) {
            if (component->m_phase == Component::Phase::Bound)
                fresh.push_back(component.get());
        }
    }
    // Each fresh component hears `OnBound` before the first `OnCreate` in this walk.
    for (Component* component : fresh)
        Guard([&] { component->OnBound(); });
    for (Component* component : fresh) {
        // An earlier call may have added a component to one of these nodes, and the nested
        // `Awaken` may have created this one already. Setting the phase before `OnCreate` likewise
        // keeps a nested walk from creating it again.
        if (component->m_phase != Component::Phase::Bound)
            continue;
        component->m_phase = Component::Phase::Created;
        Guard([&] { component->OnCreate(); });
    }
    SyncEnabling();
}

void Node::SyncEnabling() {
    using Phase = Component::Phase;
    for (const Node* node : Subtree()) {
        // Goes by index because a handler may attach components, which can move the vector's
        // storage. The component itself stays where it is.
        for (std::size_t i = 0; i < node->m_components.size(); ++i) {
            Component& component = *node->m_components[i];
            const bool isLive = component.m_phase == Phase::Created || component.m_phase == Phase::Started;
            if (!isLive || component.m_isEnabled == node->IsShown())
                continue;
            // Flipped before the handler runs, so that a nested pass finds the component up to
            // date and doesn't call it again.
            component.m_isEnabled = !component.m_isEnabled;
            if (component.m_isEnabled && component.m_phase == Phase::Created)
                App().GetStage().m_unstarted.emplace_back(component);
            Guard([&] { component.m_isEnabled ? component.OnEnable() : component.OnDisable(); });
        }
    }
}

void Node::Retire() {
    for (const Node* node : Subtree()) {
        for (std::size_t i = 0; i < node->m_components.size(); ++i) {
            Component& component = *node->m_components[i];
            // The phase changes first, so a nested `Retire` or `SyncEnabling` passes the component
            // by. `OnDisable` goes only to an enabled one, and before `OnDestroy`.
            if (std::exchange(component.m_phase, Component::Phase::Destroyed) == Component::Phase::Destroyed)
                continue;
            if (std::exchange(component.m_isEnabled, false))
                Guard([&] { component.OnDisable(); });
            Guard([&] { component.OnDestroy(); });
        }
    }
}

// With anchors 0 and 1 in a parent 200 wide, a `sizeDelta` of -20 gives 180. Equal anchors span
// nothing, so the walk up the parents is spared.
Vec2 Node::Size() const {
    return m_parent && anchorMin != anchorMax ? m_parent->Size() * (anchorMax - anchorMin) + sizeDelta
                                              : sizeDelta;
}

Rect Node::Area() const {
    const Vec2 size = Size();
    return {-size * pivot, size * (1.0F - pivot)};
}

// Measured from the parent's pivot: both anchors at 1, with that pivot at 0.5 and a parent 200
// wide, give 100. A zero fraction needs no parent size.
Vec2 Node::AnchorPoint() const {
    if (!m_parent)
        return Vec2{0};
    const Vec2 fromParentPivot = anchorMin + (anchorMax - anchorMin) * pivot - m_parent->pivot;
    return fromParentPivot == Vec2{0} ? fromParentPivot : m_parent->Size() * fromParentPivot;
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(m_parent ? m_parent->ToWorld().Inverse() * position : position);
}

Transform Node::ToWorld() const {
    const Transform local = Transform::Of(LocalPosition(), rotation, scale);
    return m_parent ? m_parent->ToWorld() * local : local;
}

// Offsets and rotations add while scales multiply, so a default pose changes nothing. `ToWorld`
// leaves the pose out.
Transform Node::PosedToParent() const {
    return Transform::Of(LocalPosition() + pose.offset, rotation + pose.rotation, scale * pose.scale);
}

}  // namespace hearthside
