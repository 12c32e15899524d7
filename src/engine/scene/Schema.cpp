/*
 * Keeps the catalogue of component classes and looks up their fields and handlers. Constructing a
 * `ComponentType` fills its schema and then enters it under its name, its class and its key
 * fields; the lookups give null for what isn't there.
 */
#include "engine/scene/Schema.h"

#include <algorithm>

#include <fmt/format.h>

namespace hearthside {
namespace {

struct Catalogue {
    std::map<std::string_view, const ComponentType*> byName;
    std::map<std::type_index, const ComponentType*> byClass;
    // The keys are views of the names held in each type's schema, so they rely on that schema
    // staying in place unchanged.
    std::map<std::string_view, const ComponentType*> byKeyField;
};

// Made on first use, so registrations in any file can run before `main`, in whatever order.
Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

template <class Key>
const ComponentType* Lookup(const std::map<Key, const ComponentType*>& types, const Key& key) {
    const auto found = types.find(key);
    return found == types.end() ? nullptr : found->second;
}

}  // namespace

const Schema::FieldEntry* Schema::FindField(std::string_view name) const {
    const auto found = std::ranges::find(m_fields, name, &FieldEntry::name);
    return found == m_fields.end() ? nullptr : &*found;
}

const Action::Handler* Schema::FindHandler(std::string_view name) const {
    const auto found = m_handlers.find(name);
    return found == m_handlers.end() ? nullptr : &found->second;
}

// Both components must be of the class described, as the copiers cast without a check.
void Schema::Copy(const Component& from, Component& to, const CloneMap& copies) const {
    for (const FieldEntry& field : m_fields)
        field.copy(from, to, copies);
}

// With the words "left" and "right", "right" gives 1, which `Choice` casts to the enumeration.
int Schema::IndexOf(std::string_view word, const std::vector<std::string_view>& words) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end())
        throw TemplateError(fmt::format("\"{}\" is not one of {}", word, fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

ComponentType::ComponentType(std::string_view name, std::type_index type,
                             std::unique_ptr<Component> (*make)(), void (*describe)(Schema&))
    : m_name(name), m_make(make) {
    describe(m_schema);
    Catalogue& catalogue = TheCatalogue();
    catalogue.byName[name] = catalogue.byClass[type] = this;
    // Needs the schema already described. When two classes claim a field, as when one describes
    // its base's too, the later registration wins.
    for (const Schema::FieldEntry& field : m_schema.All()) {
        if (field.impliesComponent)
            catalogue.byKeyField[field.name] = this;
    }
}

const ComponentType* ComponentType::Named(std::string_view name) {
    return Lookup(TheCatalogue().byName, name);
}

// Goes by the object's exact class: one derived from a registered class but not registered itself
// gives null, and `CloneUnder` leaves it out.
const ComponentType* ComponentType::Of(const Component& component) {
    return Lookup(TheCatalogue().byClass, std::type_index(typeid(component)));
}

const ComponentType* ComponentType::ImpliedBy(std::string_view field) {
    return Lookup(TheCatalogue().byKeyField, field);
}

}  // namespace hearthside
