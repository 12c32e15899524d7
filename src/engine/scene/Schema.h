#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/Fields.h"

namespace hearthside {

/// The fields and handlers of one component class, listed once in its static `Describe`:
///
///     void LifeLayer::Describe(Schema& schema) {
///         Popup::Describe(schema);
///         schema.Field("price", &LifeLayer::m_price);
///         schema.Field("play", &LifeLayer::m_play);
///         schema.Handler("OnBuyLifeClick", &LifeLayer::OnBuyLifeClick);
///     }
///     const Registration<LifeLayer> kRegistration("LifeLayer");
class Schema {
public:
    using Setter = std::function<void(Component&, InstanceNodes)>;

    struct FieldEntry {
        std::string name;
        std::function<Setter(std::string_view text, Binder&)> compile;
        /// Set for a field that is written as child elements.
        std::function<Setter(const Element&, Binder&)> compileElement;
        std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
        bool isLink = false;
        bool isOptional = false;
        bool impliesComponent = false;
    };

    /// A `Ref`, or a list of them, that the template doesn't set is bound to the node (or all nodes)
    /// whose `id` or name is the field's name. Without one it is a problem, unless it `isOptional`.
    template <class Class, class T>
    FieldEntry& Field(std::string name, T Class::*member) {
        FieldEntry& field = Add(std::move(name), member);
        field.isLink = FieldKind<T>::kIsLink;
        field.compile = [member](std::string_view text, Binder& binder) -> Setter {
            return [member, set = FieldKind<T>::Compile(text, binder)](Component& component,
                                                                       InstanceNodes nodes) {
                set(static_cast<Class&>(component).*member, nodes);
            };
        };
        return field;
    }

    template <class Class, class T>
    void OptionalField(std::string name, T Class::*member) {
        Field(std::move(name), member).isOptional = true;
    }

    /// A field whose attribute, on any element, is enough to give the node this component.
    template <class Class, class T>
    void KeyField(std::string name, T Class::*member) {
        Field(std::move(name), member).impliesComponent = true;
    }

    /// An enumeration, written as one of `words`, which are in the order of its values.
    template <class Class, class Enum>
    FieldEntry& Choice(std::string name, Enum Class::*member, std::vector<std::string_view> words) {
        FieldEntry& field = Add(std::move(name), member);
        field.compile = [member, words](std::string_view text, Binder&) -> Setter {
            return
                [member, value = static_cast<Enum>(IndexOf(text, words))](
                    Component& component, InstanceNodes) { static_cast<Class&>(component).*member = value; };
        };
        return field;
    }

    /// A list written as child elements with that tag, which are enough to give the node this component.
    template <class Class, class T>
    void Elements(std::string tag, std::vector<T> Class::*member, T (*read)(const Element&, Binder&)) {
        FieldEntry& field = Add(std::move(tag), member);
        field.impliesComponent = true;
        field.compileElement = [member, read](const Element& element, Binder& binder) -> Setter {
            return [member, value = read(element, binder)](Component& component, InstanceNodes) {
                (static_cast<Class&>(component).*member).push_back(value);
            };
        };
    }

    template <class Class>
    void Handler(std::string name, void (Class::*method)()) {
        m_handlers[std::move(name)] = [method](Component& component, int) {
            (static_cast<Class&>(component).*method)();
        };
    }

    template <class Class>
    void Handler(std::string name, void (Class::*method)(int)) {
        m_handlers[std::move(name)] = [method](Component& component, int argument) {
            (static_cast<Class&>(component).*method)(argument);
        };
    }

    const std::vector<FieldEntry>& All() const { return m_fields; }
    const FieldEntry* FindField(std::string_view name) const;
    const Action::Handler* FindHandler(std::string_view name) const;
    void Copy(const Component& from, Component& to, const CloneMap& copies) const;

private:
    template <class Class, class T>
    FieldEntry& Add(std::string name, T Class::*member) {
        FieldEntry& field = m_fields.emplace_back(FieldEntry{.name = std::move(name)});
        field.copy = [member](const Component& from, Component& to, const CloneMap& copies) {
            static_cast<Class&>(to).*member =
                FieldKind<T>::Clone(static_cast<const Class&>(from).*member, copies);
        };
        return field;
    }

    static int IndexOf(std::string_view word, const std::vector<std::string_view>& words);

    std::vector<FieldEntry> m_fields;
    std::map<std::string, Action::Handler, std::less<>> m_handlers;
};

/// A component class that templates can name. The catalogue is filled before `main` and never changes.
class ComponentType {
public:
    ComponentType(const ComponentType&) = delete;

    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const Component& component);
    /// The class that an attribute or a child element of that name brings with it.
    static const ComponentType* ImpliedBy(std::string_view field);

    std::string_view Name() const { return m_name; }
    const Schema& Fields() const { return m_schema; }
    std::unique_ptr<Component> Make() const { return m_make(); }

protected:
    ComponentType(std::string_view name, std::type_index type, std::unique_ptr<Component> (*make)(),
                  void (*describe)(Schema&));

private:
    std::string_view m_name;
    std::unique_ptr<Component> (*m_make)();
    Schema m_schema;
};

/// One constant of this type, in a component's own file, makes the class known to templates.
template <class T>
class Registration : public ComponentType {
public:
    explicit Registration(std::string_view name)
        : ComponentType(
              name, typeid(T), []() -> std::unique_ptr<Component> { return Component::Make<T>(); },
              T::Describe) {}
};

}  // namespace hearthside
