#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/host/DrawList.h"
#include "engine/scene/SceneMemory.h"

namespace hearthside {

class Node;
class Schema;

/// How a node and all below it are drawn.
struct DrawState {
    Transform toWindow;
    Colour tint;
    /// In window pixels.
    Rect clip;
};

/// One behaviour or look of a node, which owns it. scene/Schema.h tells how a template fills one in.
class Component : public Object, public scene_memory::InSceneMemory {
public:
    /// Lists the fields and handlers that templates can bind; a component that has any hides this.
    static void Describe(Schema&) {}

    /// A new one. The stage calls only those of its `Arrange`, `Adjust`, `ClipsChildren` and `Draw`
    /// that its type has of its own, and doesn't look through the components of a node none of which
    /// draws when it lists what is drawn.
    template <class T>
    static std::unique_ptr<T> Make() {
        static_assert(alignof(T) <= scene_memory::kAlignment, "scene memory aligns no further");
        auto component = std::make_unique<T>();
        Component& made = *component;
        made.m_canArrange = !std::is_same_v<decltype(&T::Arrange), void (Component::*)()>;
        made.m_arranges = made.m_canArrange;
        made.m_adjusts = !std::is_same_v<decltype(&T::Adjust), void (Component::*)(DrawState&) const>;
        made.m_mayClip = !std::is_same_v<decltype(&T::ClipsChildren), bool (Component::*)() const>;
        made.m_draws = !std::is_same_v<decltype(&T::Draw), void (Component::*)(const DrawState&, DrawList&)>;
        return component;
    }

    Node& GetNode() const { return *m_node; }

    /// Runs before anything is drawn or hit, and only then: the place for work that nobody would miss
    /// in a game that runs unseen. Only for a component made by `Make`.
    virtual void Arrange() {}
    virtual void Adjust(DrawState&) const {}
    virtual void Draw(const DrawState&, DrawList&) {}
    /// Whether it takes a touch at that point of the node's own space.
    virtual bool Hits(Vec2) const { return false; }
    virtual bool ClipsChildren() const { return false; }

protected:
    /// Whether the stage calls its `Arrange` before each frame, as it does at first. One that has
    /// nothing to bring up to date may stand aside until it has, and the stage passes its branch by.
    void SetArranging(bool isArranging);

    /// Right after its fields are bound, before any `OnCreate` of the same template.
    virtual void OnBound() {}
    /// Inside instantiation, parents before children, hidden or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, later in the frame in which its node is first shown; so an opener can call `Init` first.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// At the end of the frame, while the nodes that go with it still exist.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Stage;

    enum class Phase { Bound, Created, Started, Destroyed };

    /// `ClipsChildren`, asked only of a type that has one of its own.
    bool Clips() const { return m_mayClip && ClipsChildren(); }

    Node* m_node = nullptr;
    Phase m_phase = Phase::Bound;
    bool m_isEnabled = false;
    /// Whether its type has an `Arrange` of its own, and whether the stage calls it now.
    bool m_canArrange = false;
    bool m_arranges = false;
    /// Whether its type has an `Adjust`, a `ClipsChildren` and a `Draw` of its own.
    bool m_adjusts = false;
    bool m_mayClip = false;
    bool m_draws = false;
};

}  // namespace hearthside
