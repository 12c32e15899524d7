/*
 * Compiles an element tree into a flat list of node plans and builds live nodes from that list.
 * Compiling declares all nodes and components first and binds attributes second; Build() likewise
 * makes the whole tree before it runs the setters, so a reference may point forwards as well as
 * back. A node's place in the list is its identity throughout: searches return places, setters
 * keep them, and Build() turns them into the nodes of one instance. The places stay valid because
 * nothing is added or reordered after Declare(). Faults travel as TemplateError and are reported
 * one by one, so the rest goes on.
 */
#include "engine/scene/Template.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace hearthside {
namespace {

/// A point of a rectangle, by name ("top-left", "right", "centre") or as fractions.
Vec2 ParsePoint(std::string_view text, Binder& binder) {
    // An axis that no word mentions stays in the middle: "right" gives (1, 0.5) and "top-left"
    // gives (0, 1), as y counts upwards.
    Vec2 point{0.5F};
    // Any digit marks the text as fractions.
    if (text.find_first_of("0123456789") != std::string_view::npos) {
        Parse(text, binder, point);
        return point;
    }
    for (const std::string_view word : Split(text, "-")) {
        if (word == "left" || word == "right")
            point.x = word == "right";
        else if (word == "bottom" || word == "top")
            point.y = word == "top";
        else if (word != "centre")
            throw TemplateError(fmt::format("\"{}\" is no point of a rectangle", text));
    }
    return point;
}

/// A point, "fill", or two points with a blank between them.
void ParseAnchors(std::string_view text, Binder& binder, Placement& placement) {
    const std::vector<std::string_view> points = Split(text == "fill" ? "bottom-left top-right" : text, " ");
    if (points.empty())
        throw TemplateError("the anchor is empty");
    // A single point is both front and back, so the two anchors coincide; "fill" gives (0, 0) and
    // (1, 1).
    placement.anchorMin = ParsePoint(points.front(), binder);
    placement.anchorMax = ParsePoint(points.back(), binder);
}

}  // namespace

/// Lays out the nodes and their components first, so that any attribute can then refer to any node.
class Template::Compiler final : public Binder {
public:
    Compiler(Template& result, const SpriteFinder& findSprite)
        : m_result(result), m_nodes(result.m_nodes), m_findSprite(findSprite) {}

    // Declare() has filled both lists before the first Bind(), so references into m_nodes hold
    // while binding.
    void Run(const Element& root) {
        Declare(root, -1);
        for (m_current = 0; m_current < std::ssize(m_nodes); ++m_current)
            Bind(*m_elements[m_current]);
    }

    Sprite FindSprite(std::string_view path) override {
        Sprite sprite = m_findSprite(path);
        if (!sprite)
            throw TemplateError(fmt::format("missing picture \"{}\"", path));
        // The template keeps a copy of its own, which Sprites() lists, beside the one returned.
        return m_result.m_sprites.emplace_back(std::move(sprite));
    }

    std::vector<int> FindNodes(std::string_view path) override {
        std::vector<int> places = Search(path);
        if (places.empty())
            throw TemplateError(fmt::format("unbound field: no node \"{}\"", path));
        return places;
    }

    std::function<Action(InstanceNodes)> FindHandler(std::string_view call) override {
        // "Buy(3)" splits into "Buy" and "3"; a call without a number passes 0.
        const std::vector<std::string_view> words = Split(call, "()");
        int argument = 0;
        if (words.size() > 1)
            Parse(words[1], *this, argument);
        std::vector<int> candidates;
        // The nearest handler wins: the node itself, its ancestors from the inside out, then the
        // whole template in file order. The second loop lists some places again, which does no
        // harm, as they had no match the first time.
        for (int place = m_current; place >= 0; place = m_nodes[place].parent)
            candidates.push_back(place);
        for (int place = 0; place < std::ssize(m_nodes); ++place)
            candidates.push_back(place);
        for (const int place : candidates) {
            for (std::size_t i = 0; i < m_nodes[place].components.size() && !words.empty(); ++i) {
                if (const auto* handler = m_nodes[place].components[i].type->Fields().FindHandler(words[0]))
                    return [=](InstanceNodes nodes) {
                        return Action{*nodes[place]->Components()[i], handler, argument};
                    };
            }
        }
        throw TemplateError(fmt::format("no component has the handler \"{}\"", call));
    }

    void Mention(std::string_view kind, std::string_view value) override {
        m_result.m_mentions.push_back({std::string(kind), std::string(value), m_nodes[m_current].where});
    }

private:
    template <class Step>
    static void Attempt(const Element& element, Step step) {
        // Confines a fault to one step. Exceptions of other types pass through and end the
        // compilation.
        try {
            step();
        } catch (const TemplateError& error) {
            ReportProblem("{}: {}", element.where, error.what());
        }
    }

    // Tells a child element that holds a component's data from one that is a node. Declare() and
    // Bind() must agree on this, or m_nodes and the bound elements would not match. It relies on
    // an implied type having the field that implied it.
    static bool IsData(const Element& element) {
        const ComponentType* type = ComponentType::ImpliedBy(element.tag);
        return type && type->Fields().FindField(element.tag)->compileElement;
    }

    // Gives the first match in component order, or null. The pointer goes into node.components, so
    // it is good only until a component is added.
    static ComponentPlan* ComponentWith(NodePlan& node, std::string_view field,
                                        std::string_view typeName = {}) {
        const auto found = std::ranges::find_if(node.components, [&](const ComponentPlan& component) {
            return component.type->Fields().FindField(field) &&
                   (typeName.empty() || component.type->Name() == typeName);
        });
        return found == node.components.end() ? nullptr : &*found;
    }

    void Declare(const Element& element, int parent) {
        // The name falls back to the id and then to the tag.
        NodePlan node{parent, element.Get("name", element.Get("id", element.tag)), element.Get("id"),
                      element.where};
        // The tag itself names a component, except for "node" and "scene"; those in "script"
        // follow it. An unknown name is reported and the node is kept without it.
        const std::string classes = (element.tag == "node" || element.tag == "scene" ? "" : element.tag) +
                                    " " + element.Get("script");
        for (const std::string_view name : Split(classes, " ")) {
            if (const ComponentType* type = ComponentType::Named(name))
                node.components.push_back({type});
            else
                ReportProblem("{}: no piece or component is named \"{}\"", element.where, name);
        }
        // Adds a component for a field that none has yet. It runs after the named ones are in, so
        // an explicit component with that field takes the attribute and no second one appears.
        const auto imply = [&](std::string_view field) {
            if (const ComponentType* type = ComponentType::ImpliedBy(field);
                type && !ComponentWith(node, field))
                node.components.push_back({type});
        };
        for (const auto& attribute : element.attributes)
            imply(attribute.first);
        for (const Element& child : element.children) {
            if (IsData(child))
                imply(child.tag);
        }
        // Taken before the children are declared, so a parent's place is always lower than theirs
        // and each subtree is one unbroken run. Build(), IsWithin() and Search() depend on that.
        const int place = static_cast<int>(m_nodes.size());
        m_nodes.push_back(std::move(node));
        m_elements.push_back(&element);
        for (const Element& child : element.children) {
            if (!IsData(child))
                Declare(child, place);
        }
    }

    void Bind(const Element& element) {
        NodePlan& node = m_nodes[m_current];
        for (const auto& attribute : element.attributes) {
            Attempt(element, [&] {
                if (!BindPlacement(node, attribute.first, attribute.second))
                    BindField(node, attribute.first, attribute.second);
            });
        }
        for (const Element& child : element.children) {
            if (!IsData(child))
                continue;
            // Never null here, as Declare() implied a component for each data child that had none.
            ComponentPlan& component = *ComponentWith(node, child.tag);
            Attempt(child, [&] {
                component.setters.push_back(
                    component.type->Fields().FindField(child.tag)->compileElement(child, *this));
            });
        }
        // A link that the element leaves out is looked up by its own name: a field "title" seeks a
        // node called "title". A required one is reported if there is no such node, an optional
        // one is left unset.
        for (ComponentPlan& component : node.components) {
            for (const Schema::FieldEntry& field : component.type->Fields().All()) {
                const bool isGiven = element.Find(field.name) ||
                                     element.Find(fmt::format("{}.{}", component.type->Name(), field.name));
                if (field.isLink && !isGiven && (!field.isOptional || !Search(field.name).empty()))
                    Attempt(element, [&] { component.setters.push_back(field.compile(field.name, *this)); });
            }
        }
    }

    // Returns whether the attribute belongs to the node itself; if not, Bind() offers it to the
    // components.
    bool BindPlacement(NodePlan& node, std::string_view name, std::string_view text) {
        Placement& placement = node.placement;
        const auto take = [&](std::string_view attribute, auto& value) {
            if (name == attribute)
                Parse(text, *this, value);
            return name == attribute;
        };
        if (name == "anchor")
            ParseAnchors(text, *this, placement);
        else if (name == "pivot")
            placement.pivot = ParsePoint(text, *this);
        else if (name != "name" && name != "id" && name != "script")
            return take("at", placement.anchoredPosition) || take("size", placement.sizeDelta) ||
                   take("scale", placement.scale) || take("rotation", placement.rotation) ||
                   take("alpha", placement.alpha) || take("touchable", placement.touchable) ||
                   take("active", node.isActive);
        return true;
    }

    /// "Class.field" picks among components that have a field of the same name.
    void BindField(NodePlan& node, std::string_view name, std::string_view text) {
        // Without a dot, find() gives npos, and npos + 1 wraps round to 0, so the field name is
        // the whole text.
        const auto dot = name.find('.');
        const std::string_view fieldName = name.substr(dot + 1);
        ComponentPlan* component =
            ComponentWith(node, fieldName, dot == std::string_view::npos ? "" : name.substr(0, dot));
        const Schema::FieldEntry* field =
            component ? component->type->Fields().FindField(fieldName) : nullptr;
        // A field without `compile` can't be set from an attribute.
        if (!field || !field->compile)
            throw TemplateError(fmt::format("no component here has the field \"{}\"", name));
        component->setters.push_back(field->compile(text, *this));
    }

    // Climbs until the place is no longer above the ancestor's, which works because parents have
    // lower places. With the parents -1, 0, 1, 0, place 2 climbs to 1 and is within 1, while place
    // 3 climbs to 0 and is not.
    bool IsWithin(int place, int ancestor) const {
        while (place > ancestor)
            place = m_nodes[place].parent;
        return place == ancestor;
    }

    /// A path's first name is an id or a name at any depth: below the current node if it is there, or
    /// else below the nearest ancestor that has it. "." is the current node.
    std::vector<int> Search(std::string_view path) const {
        const std::vector<std::string_view> names = Split(path, "/");
        for (int scope = m_current; scope >= 0 && !names.empty(); scope = m_nodes[scope].parent) {
            std::vector<int> found;
            // A subtree is one unbroken run, so the first place outside the scope ends the loop.
            for (int place = scope; place < std::ssize(m_nodes) && IsWithin(place, scope); ++place) {
                const NodePlan& node = m_nodes[place];
                if (names[0] == "." ? place == m_current : node.id == names[0] || node.name == names[0]) {
                    if (const int end = Descend(place, std::span(names).subspan(1)); end >= 0)
                        found.push_back(end);
                }
            }
            // All matches of the nearest scope that has any are returned, in file order. A first
            // name whose remaining path leads nowhere does not count, and the search widens.
            if (!found.empty())
                return found;
        }
        return {};
    }

    // Later names match direct children, by name and not by id. The first child of that name
    // decides; its namesakes are not tried. An exhausted path gives `from` itself, a failed one
    // -1.
    int Descend(int from, std::span<const std::string_view> names) const {
        if (names.empty())
            return from;
        for (int place = from + 1; place < std::ssize(m_nodes); ++place) {
            if (m_nodes[place].parent == from && m_nodes[place].name == names.front())
                return Descend(place, names.subspan(1));
        }
        return -1;
    }

    Template& m_result;
    std::vector<NodePlan>& m_nodes;
    const SpriteFinder& m_findSprite;
    std::vector<const Element*> m_elements;
    // The place being bound, from which Search() and FindHandler() set out and which Mention()
    // records.
    int m_current = 0;
};

// "popups/Shop" gives "Shop(Clone)". The name is cut from m_path, as `path` has been moved from by
// then, so m_path must stay declared before m_instanceName.
Template::Template(std::string path, const Element& root, const SpriteFinder& findSprite)
    : m_path(std::move(path)), m_instanceName(m_path.substr(m_path.rfind('/') + 1) + "(Clone)") {
    Compiler(*this, findSprite).Run(root);
}

// Expects a root without components, as setters find theirs by index from 0.
void Template::Build(Node& root) const {
    std::vector<Node*> nodes;
    nodes.reserve(m_nodes.size());
    for (const NodePlan& plan : m_nodes) {
        // The parent comes earlier in the list, so its node already exists.
        Node& node = plan.parent < 0 ? root : nodes[plan.parent]->AddChild(plan.name);
        // Assigns the Placement part alone and leaves the node's name and tree links untouched.
        static_cast<Placement&>(node) = plan.placement;
        node.m_isActive = plan.isActive;
        for (const ComponentPlan& component : plan.components)
            node.Attach(component.type->Make());
        nodes.push_back(&node);
    }
    for (std::size_t place = 0; place < nodes.size(); ++place) {
        const NodePlan& plan = m_nodes[place];
        for (std::size_t i = 0; i < plan.components.size(); ++i) {
            for (const Schema::Setter& set : plan.components[i].setters) {
                try {
                    set(*nodes[place]->Components()[i], nodes);
                } catch (const TemplateError& error) {
                    ReportProblem("{}: {}", plan.where, error.what());
                }
            }
        }
    }
}

// Awakens the tree only after Build(), so components come to life with their fields set and their
// links in place.
Ref<Node> Template::Instantiate(Node& parent) const {
    Node& root = parent.AddChild(m_instanceName);
    root.templatePath = m_path;
    Build(root);
    root.Awaken();
    return root;
}

void Template::InstantiateAsScene(Node& scene) const {
    // Build() overwrites the root's placement with the template's, so the canvas size that Stage
    // has just set is saved here and put back before anything awakens.
    const Placement wholeCanvas = scene;
    Build(scene);
    static_cast<Placement&>(scene) = wholeCanvas;
    scene.Awaken();
}

// Runs every setter, which brings out their faults, but leaves out Awaken(); the tree goes at the
// end of the scope.
void Template::Check() const {
    Node root(m_instanceName);
    Build(root);
}

// The views point into the template's own strings and must not outlive it.
std::vector<std::string_view> Template::NodeNames() const {
    std::vector<std::string_view> names;
    for (const NodePlan& plan : m_nodes)
        names.push_back(plan.parent < 0 ? std::string_view(m_instanceName) : std::string_view(plan.name));
    return names;
}

}  // namespace hearthside
