#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Node.h"

namespace hearthside {

inline constexpr float kCanvasWidth = 1280;

/// Owns the scene's tree and the overlay above it, which scene loads leave alone. It runs their
/// lifecycle, and maps them onto the window for drawing and for touches.
class Stage {
public:
    explicit Stage(glm::ivec2 windowSize);

    /// The scene's root; as an owner it stands for the scene.
    Node& Scene() const { return *m_scene; }
    const std::string& SceneName() const { return m_scene->name; }
    /// The scene's node "Canvas", or its root when it has none.
    Node& Canvas() const;
    Node& Overlay() const { return *m_overlay; }
    /// Replaces the scene, at the end of the frame, by the template "scenes/NAME".
    void LoadScene(std::string name) { m_nextScene = std::move(name); }

    /// 1280 wide and as high as the window's shape was at the last scene load, from 21:9 to 4:3.
    Vec2 CanvasSize() const { return m_scene->sizeDelta; }
    glm::ivec2 WindowSize() const { return m_windowSize; }
    void SetWindowSize(glm::ivec2 size) { m_windowSize = glm::max(size, 1); }
    /// From world positions to window pixels: as large as fits, in the middle.
    Transform WorldToWindow() const;

    void RunStarts();
    /// Carries out the frame's destructions and its scene load.
    void EndFrame();
    /// Destroys everything, as the application's end does.
    void Clear();

    /// Brings layouts and clips up to date; the three functions after it rely on that.
    void Arrange();
    void Draw(DrawList& list) const;
    /// The topmost node that takes a touch at that pixel.
    Ref<Node> HitTest(Vec2 pixel) const;
    /// Visits the active nodes in drawing order.
    void ForEachShown(const std::function<void(Node&, const DrawState&)>& visit) const;
    int CountNodes() const;

private:
    /// Memory that a walk over the tree reads. Each node is reached through its parent, so a walk over
    /// a cold tree waits for one miss after another; the places that the last walk read are known, and
    /// fetched all at once before the next, so that their misses overlap. A place that has gone meanwhile
    /// costs a wasted fetch: a prefetch never faults.
    class ReadAhead {
    public:
        void Note(const void* place, std::size_t bytes) {
            m_spans.push_back({reinterpret_cast<std::uintptr_t>(place), bytes});
        }
        /// Fetches what was noted and forgets it.
        void Fetch();

    private:
        struct Span {
            std::uintptr_t start;
            std::size_t bytes;
        };
        std::vector<Span> m_spans;
    };

    friend class Node;

    void SwitchScene(const std::string& name);
    void SweepDoomed();
    DrawState RootState() const;
    static void Arrange(Node& node);
    /// Visits `node` and the active nodes below it in drawing order; `kToDraw`, only the branches that
    /// hold any component that draws.
    template <bool kToDraw, class Visitor>
    static void Walk(Node& node, const DrawState& outer, const Visitor& visit);
    static Node* HitTest(Node& node, Vec2 pointInParent);

    glm::ivec2 m_windowSize;
    std::unique_ptr<Node> m_scene;
    std::unique_ptr<Node> m_overlay;
    std::optional<std::string> m_nextScene;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<Ref<Node>> m_doomed;
    /// What the last frame's listing read, to be fetched ahead of the next one.
    mutable ReadAhead m_readAhead;
};

}  // namespace hearthside
