#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Geometry.h"
#include "engine/core/OrderedMap.h"

// A record is a plain struct that lists its members once:
//
//     struct Target {
//         Goal type{};
//         int num = 0;
//         static Record Describe() { return {"Target", {{"type", &Target::type}, {"num", &Target::num}}}; }
//     };
//
// The list becomes a `DataType`, which the codecs (Json.h, Binary.h) walk at run time. They are thus
// ordinary functions, compiled once, and a record's header pulls in neither.
//
// A member is a bool, int, 64-bit int, float, string, DateTime, Vec2, an enumeration over int, another
// record, or a vector, array or string-keyed OrderedMap of any of these.

namespace hearthside {

struct DataType;
template <class T>
const DataType& TypeOf();

/// Where the stored form of a member departs from what its type suggests.
struct Storage {
    bool inJson = true;
    /// Binary: a vector is stored as an array, not as a list object.
    bool asArray = false;
    /// Binary: a collection without elements is stored as null.
    bool nullWhenEmpty = false;
};

class Member {
public:
    template <class Owner, class T>
    Member(std::string_view storedName, T Owner::*field, Storage storedForm = {})
        : name(storedName),
          storage(storedForm),
          m_type(&TypeOf<T>),
          m_locate([field](void* record) -> void* { return &(static_cast<Owner*>(record)->*field); }) {}

    const DataType& Type() const { return m_type(); }
    void* In(void* record) const { return m_locate(record); }
    const void* In(const void* record) const { return m_locate(const_cast<void*>(record)); }

    std::string_view name;
    Storage storage;

private:
    const DataType& (*m_type)();
    std::function<void*(void*)> m_locate;
};

struct Record {
    std::string_view name;
    std::vector<Member> members;
};

struct Scalar {
    using Value = std::variant<bool, std::int32_t, std::int64_t, float, std::string, DateTime>;

    /// The type's default value, which also tells the alternative that `get` gives and `set` takes.
    Value zero;
    Value (*get)(const void* scalar);
    void (*set)(void* scalar, Value value);
};

struct Collection {
    enum class Kind { List, FixedArray, Map };
    /// The key is empty unless the collection is a map.
    using Visitor = std::function<void(std::string_view key, const void* element)>;
    using Filler = std::function<void(void* element)>;

    Kind kind;
    const DataType& (*elementType)();
    std::size_t (*size)(const void* collection);
    void (*forEach)(const void* collection, const Visitor& visit);
    /// Empties it; a fixed array is zeroed.
    void (*clear)(void* collection);
    /// Adds the next element, made by `fill` from a default one. A fixed array drops what it has no room for.
    void (*add)(void* collection, std::size_t index, std::string_view key, const Filler& fill);
};

struct DataType {
    std::variant<Scalar, Collection, Record> shape;
};

template <class T>
concept DescribedRecord = requires {
    { T::Describe() } -> std::same_as<Record>;
};

namespace detail {

template <class T, class Stored = std::conditional_t<std::is_enum_v<T>, std::int32_t, T>>
requires std::constructible_from<Scalar::Value, std::in_place_type_t<Stored>> Scalar ShapeOf(const T*) {
    return {
        Stored{},
        [](const void* scalar) { return Scalar::Value(static_cast<Stored>(*static_cast<const T*>(scalar))); },
        [](void* scalar, Scalar::Value value) {
            *static_cast<T*>(scalar) = static_cast<T>(std::get<Stored>(std::move(value)));
        }};
}

template <DescribedRecord T>
Record ShapeOf(const T*) {
    return T::Describe();
}

Record ShapeOf(const Vec2*);

template <class Container, class Element, Collection::Kind kind>
Collection CollectionOf() {
    using enum Collection::Kind;
    return {
        kind,
        &TypeOf<Element>,
        [](const void* collection) { return static_cast<const Container*>(collection)->size(); },
        [](const void* collection, const Collection::Visitor& visit) {
            for (const typename Container::value_type& entry : *static_cast<const Container*>(collection)) {
                if constexpr (kind == Map)
                    visit(entry.first, &entry.second);
                else
                    visit({}, &entry);
            }
        },
        [](void* collection) { *static_cast<Container*>(collection) = Container{}; },
        [](void* collection, [[maybe_unused]] std::size_t index, [[maybe_unused]] std::string_view key,
           const Collection::Filler& fill) {
            auto& container = *static_cast<Container*>(collection);
            Element element{};
            fill(&element);
            if constexpr (kind == Map)
                container.Set(std::string(key), std::move(element));
            else if constexpr (kind == List)
                container.push_back(std::move(element));
            else if (index < container.size())
                container[index] = std::move(element);
        }};
}

template <class T>
Collection ShapeOf(const std::vector<T>*) {
    return CollectionOf<std::vector<T>, T, Collection::Kind::List>();
}

template <class T, std::size_t size>
Collection ShapeOf(const std::array<T, size>*) {
    return CollectionOf<std::array<T, size>, T, Collection::Kind::FixedArray>();
}

template <class T>
Collection ShapeOf(const OrderedMap<std::string, T>*) {
    return CollectionOf<OrderedMap<std::string, T>, T, Collection::Kind::Map>();
}

}  // namespace detail

template <class T>
const DataType& TypeOf() {
    static const DataType type{detail::ShapeOf(static_cast<const T*>(nullptr))};
    return type;
}

}  // namespace hearthside
