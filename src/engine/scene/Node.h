#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace hearthside {

/// Where a node lies in its parent and how it shows, in canvas units with y up.
struct Placement {
    /// Fractions of the parent's rectangle. Where they differ, the node stretches with its parent.
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    /// The fraction of its own rectangle that is its origin.
    Vec2 pivot{0.5F};
    /// Of the pivot, from the anchors.
    Vec2 anchoredPosition{0};
    /// The size, beyond what the anchors span.
    Vec2 sizeDelta{0};
    Vec2 scale{1};
    /// In degrees, counter-clockwise.
    float rotation = 0;
    /// Of the node and all below it.
    float alpha = 1;
    /// When false, touches pass through the node and all below it.
    bool touchable = true;
};

/// What a clip adds to a node's placement, so that clips and tweens never fight over a value.
struct Pose {
    Vec2 offset{0};
    Vec2 scale{1};
    float rotation = 0;
    float alpha = 1;
};

/// A scene object: a rectangle in the tree, which owns its children and its components. World
/// positions are canvas units from the middle of the screen.
class Node final : public Object, public Placement, public scene_memory::InSceneMemory {
public:
    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

    Pose pose;

    /// The root is its own parent.
    Node& Parent() const { return m_parent ? *m_parent : const_cast<Node&>(*this); }
    Node& Ancestor(int levels) const { return levels <= 1 ? Parent() : Parent().Ancestor(levels - 1); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<Node> Child(int index) const;
    std::vector<Ref<Node>> Children() const;
    /// By a path of names such as "bg/close"; hidden nodes are found too.
    Ref<Node> Find(std::string_view path) const;
    /// The first node of that name at any depth.
    Ref<Node> FindBelow(std::string_view nodeName) const;

    Node& AddChild(std::string childName);
    /// A copy of this node and all below it, with their components' described fields as they are now.
    Ref<Node> CloneUnder(Node& parent) const;
    /// Makes it the last child of `parent`, keeping its place and size on screen.
    void SetParent(Node& parent);
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. The index is clamped.
    void SetSiblingIndex(int index);
    void BringToFront() { SetSiblingIndex(Parent().ChildCount()); }

    bool IsActive() const { return m_isActive; }
    /// Whether it and all its ancestors are active.
    bool IsShown() const { return m_isActive && (!m_parent || m_parent->IsShown()); }
    void SetActive(bool isActive);

    /// Takes effect at the end of the frame; until then it takes no touch, but its references hold.
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyChildren();
    bool IsDoomed() const { return m_isDoomed || (m_parent && m_parent->IsDoomed()); }

    template <class T>
    T& Add() {
        auto& component = static_cast<T&>(Attach(Component::Make<T>()));
        Awaken();
        return component;
    }

    /// Its first component of that type.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// `Get` on the node at that path.
    template <class T>
    Ref<T> Get(std::string_view path) const {
        const Ref<Node> node = Find(path);
        return node ? node->Get<T>() : nullptr;
    }

    /// `Get` on this node and all below it, hidden or not, in drawing order.
    template <class T>
    std::vector<Ref<T>> GetAll() {
        std::vector<Ref<T>> all;
        for (const Node* node : Subtree()) {
            if (Ref<T> found = node->Get<T>())
                all.push_back(std::move(found));
        }
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    Vec2 Size() const;
    void SetSize(Vec2 size) { sizeDelta += size - Size(); }
    /// Its rectangle in its own space.
    Rect Area() const;
    void SetScale(float uniform) { scale = Vec2{uniform}; }
    /// Of its pivot, from its parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(); }
    Vec2 WorldPosition() const { return ToWorld().columns[2]; }
    void SetWorldPosition(Vec2 position);
    Transform ToWorld() const;
    /// From its own space to its parent's as it is drawn, with what clips add to its placement.
    Transform PosedToParent() const;

private:
    friend class Component;
    friend class Stage;
    friend class Template;

    Component& Attach(std::unique_ptr<Component> component);
    /// Takes the new components of the subtree through their creation and enabling.
    void Awaken();
    void SyncEnabling();
    /// Tells the components of the subtree that it is going.
    void Retire();
    /// This node and all below it, in drawing order.
    std::vector<Node*> Subtree();
    void CollectSubtree(std::vector<Node*>& nodes);
    std::unique_ptr<Node> Detach();
    Vec2 AnchorPoint() const;
    /// Adds to the arranging and the drawing components counted below this node and each above it.
    void CountBelow(int arrangers, int drawers);

    // From the placement to the count of drawers, the fields that each frame's walk reads lie together.
    bool m_isActive = true;
    /// Whether any of its own components adjusts or clips what is drawn of it and below it; and whether
    /// any draws.
    bool m_hasAdjusters = false;
    bool m_hasDrawers = false;
    bool m_isDoomed = false;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    /// Of its components and those of all below it, the ones that draw and the ones that arrange: the
    /// stage lists what is drawn only in the branches that have any of the first, and arranges only
    /// those that have any of the second.
    int m_drawers = 0;
    int m_arrangers = 0;

public:
    // Last, as no frame reads them: the fields that each frame's walk does read lie on fewer cache lines.
    std::string name;
    /// The resource path of the template whose root this is; otherwise empty.
    std::string templatePath;
};

/// A parameter that takes a node, or any component for its node.
class NodeRef : public Ref<Node> {
public:
    NodeRef(Node& node) : Ref(node) {}
    NodeRef(Ref<Node> node) : Ref(std::move(node)) {}
    NodeRef(const Component& component) : Ref(component.GetNode()) {}
    NodeRef(const Component* component) : Ref(component ? &component->GetNode() : nullptr) {}
    template <std::derived_from<Component> T>
    NodeRef(const Ref<T>& component) : NodeRef(component.Get()) {}
};

/// Shows or hides a node, or the node of a component.
inline void SetActive(const NodeRef& node, bool isActive) {
    node->SetActive(isActive);
}

}  // namespace hearthside
