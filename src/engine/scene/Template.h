#pragma once

#include "engine/scene/Element.h"
#include "engine/scene/Schema.h"

namespace hearthside {

/// A tree of nodes and components, read from XML once and then made any number of times without
/// parsing. A fault is a problem that names its file and line; the rest of the template still works.
class Template {
public:
    using SpriteFinder = std::function<Sprite(std::string_view path)>;

    /// Something outside the template that it relies on.
    struct Mention {
        std::string kind;
        std::string value;
        std::string where;
    };

    Template(std::string path, const Element& root, const SpriteFinder& findSprite);

    /// The instance is named after the template, followed by "(Clone)".
    Ref<Node> Instantiate(Node& parent) const;
    /// Makes the root's children under `scene`.
    void InstantiateAsScene(Node& scene) const;
    /// Binds an instance that never comes to life, so that the faults of binding show.
    void Check() const;

    const std::vector<Mention>& Mentions() const { return m_mentions; }
    /// The names of its nodes, in the order of the file; the root's is the template's own.
    std::vector<std::string_view> NodeNames() const;
    const std::vector<Sprite>& Sprites() const { return m_sprites; }

private:
    class Compiler;

    struct ComponentPlan {
        const ComponentType* type;
        std::vector<Schema::Setter> setters;
    };
    struct NodePlan {
        /// Its parent's place in the list; -1 for the root.
        int parent = -1;
        std::string name;
        std::string id;
        std::string where;
        Placement placement;
        bool isActive = true;
        std::vector<ComponentPlan> components;
    };

    void Build(Node& root) const;

    std::string m_path;
    std::string m_instanceName;
    /// In the order of the file, so a node's descendants follow it.
    std::vector<NodePlan> m_nodes;
    std::vector<Mention> m_mentions;
    std::vector<Sprite> m_sprites;
};

}  // namespace hearthside
