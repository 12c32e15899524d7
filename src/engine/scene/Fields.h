#pragma once

#include <span>
#include <stdexcept>
#include <unordered_map>

#include "engine/scene/Node.h"

/// The kinds of value that a component's field can take from a template. A new kind needs only an
/// overload of `Parse` beside its type.
namespace hearthside {

struct Element;

/// A fault in one attribute; the template's loader adds the place and skips the attribute.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The nodes of one instance of a template, in the order of its file.
using InstanceNodes = std::span<Node* const>;

/// A handler of some component, as a template names it: "OnPlayClick" or "OnToolClick(2)".
struct Action {
    using Handler = std::function<void(Component&, int argument)>;

    Ref<Component> target;
    const Handler* handler = nullptr;
    int argument = 0;

    /// Does nothing when it is unbound or its component is gone.
    void operator()() const;
};

/// What a field may ask of the template that is being loaded. Each throws when it finds nothing.
class Binder {
public:
    virtual Sprite FindSprite(std::string_view path) = 0;
    /// The places in the template of the nodes that `path` means, seen from the field's own node.
    virtual std::vector<int> FindNodes(std::string_view path) = 0;
    virtual std::function<Action(InstanceNodes)> FindHandler(std::string_view call) = 0;
    /// Notes that the template relies on something, such as a text key, for the content check.
    virtual void Mention(std::string_view kind, std::string_view value) = 0;

protected:
    ~Binder() = default;
};

/// Leads from the objects of a subtree to those of its copy, and from any other to itself.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { m_copies[&original] = &copy; }

    template <class T>
    T* Of(T* original) const {
        const auto found = m_copies.find(original);
        return found == m_copies.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> m_copies;
};

void Parse(std::string_view text, Binder& binder, bool& value);
void Parse(std::string_view text, Binder& binder, int& value);
void Parse(std::string_view text, Binder& binder, float& value);
/// "\n" is a line break.
void Parse(std::string_view text, Binder& binder, std::string& value);
/// "x,y", or one number for both.
void Parse(std::string_view text, Binder& binder, Vec2& value);
/// "left,top,right,bottom", or one number for all.
void Parse(std::string_view text, Binder& binder, Borders& value);
void Parse(std::string_view text, Binder& binder, Colour& value);
void Parse(std::string_view text, Binder& binder, Sprite& value);

/// The items of a list: between "|"s if it has any, or else between blanks, "a{1..3}" being "a1 a2 a3".
std::vector<std::string> ListItems(std::string_view text);

template <class T>
void Parse(std::string_view text, Binder& binder, std::vector<T>& values) {
    for (const std::string& item : ListItems(text))
        Parse(item, binder, values.emplace_back());
}

/// Fills a field of one instance. The text was parsed once, when the template was loaded.
template <class T>
using FieldSetter = std::function<void(T& field, InstanceNodes nodes)>;

/// How a kind of field is read from a template and carried into a clone.
template <class T>
struct FieldKind {
    static constexpr bool kIsLink = false;

    static FieldSetter<T> Compile(std::string_view text, Binder& binder) {
        T value{};
        Parse(text, binder, value);
        return [value](T& field, InstanceNodes) { field = value; };
    }
    static T Clone(const T& value, const CloneMap&) { return value; }
};

[[noreturn]] void ThrowLacksComponent(const Node& node);

template <class T>
struct FieldKind<Ref<T>> {
    static constexpr bool kIsLink = true;

    static Ref<T> On(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            Ref<T> component = node.Get<T>();
            if (!component)
                ThrowLacksComponent(node);
            return component;
        }
    }
    static FieldSetter<Ref<T>> Compile(std::string_view text, Binder& binder) {
        return [place = binder.FindNodes(text).front()](Ref<T>& field, InstanceNodes nodes) {
            field = On(*nodes[place]);
        };
    }
    static Ref<T> Clone(const Ref<T>& value, const CloneMap& copies) { return copies.Of(value.Get()); }
};

template <class T>
struct FieldKind<std::vector<Ref<T>>> {
    using List = std::vector<Ref<T>>;
    static constexpr bool kIsLink = true;

    static FieldSetter<List> Compile(std::string_view text, Binder& binder) {
        std::vector<int> places;
        for (const std::string& path : ListItems(text))
            std::ranges::copy(binder.FindNodes(path), std::back_inserter(places));
        return [places](List& field, InstanceNodes nodes) {
            for (const int place : places)
                field.push_back(FieldKind<Ref<T>>::On(*nodes[place]));
        };
    }
    static List Clone(List values, const CloneMap& copies) {
        for (Ref<T>& value : values)
            value = copies.Of(value.Get());
        return values;
    }
};

template <>
struct FieldKind<Action> {
    static constexpr bool kIsLink = false;

    static FieldSetter<Action> Compile(std::string_view text, Binder& binder);
    static Action Clone(Action action, const CloneMap& copies);
};

}  // namespace hearthside
