#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Result.h"

namespace hearthside::nrbf {

struct Reference {
    std::int32_t id = 0;
};

struct Null {};
/// A primitive that no record's member can hold, such as a decimal.
struct Unsupported {};

using Value = std::variant<Null, Unsupported, bool, std::int64_t, double, DateTime, Reference>;

struct Object {
    enum class Kind { Instance, Array, String };

    Kind kind = Kind::Instance;
    /// Of an instance: the names of its `values`.
    std::span<const std::string_view> memberNames;
    std::vector<Value> values;
    std::string_view text;

    /// Null when it has no such member.
    const Value& MemberNamed(std::string_view name) const;
};

/// The objects of a stream as inert data, without their type names. Its texts point into the stream's bytes.
/// References may form cycles, or lead nowhere.
struct Graph {
    Reference root;
    std::map<std::int32_t, Object> objects;
    /// What the objects' `memberNames` point into.
    std::vector<std::vector<std::string_view>> memberNames;

    Graph() = default;
    Graph(Graph&&) = default;

    static Result<Graph> Parse(std::string_view bytes);
};

}  // namespace hearthside::nrbf
