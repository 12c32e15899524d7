/*
 * Turns a parsed object graph into a record, walking the record's type description and looking up
 * the stream's members by name. `Fill` guards each value against null, depth and cost, then hands
 * it to the `FillShape` for its shape, which calls `Fill` again for members and elements. Checks
 * go through `Require`, which keeps the first failure and makes all later checks fail, so the walk
 * winds down without exceptions. A failure can leave the record partly filled.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/records/Binary.h"
#include "engine/records/NrbfGraph.h"

namespace hearthside {
namespace {

using nrbf::Object;
using nrbf::Value;

// The step allowance alone would let an object that refers back to itself recurse thousands of
// levels deep and exhaust the stack.
constexpr int kMaxDepth = 64;
/// A shared object is copied for each reference to it, so a small stream could ask for endless work. It
/// gets one step for each value and each character copied, out of an allowance that grows with its size.
constexpr std::int64_t kStepsPerByte = 8;
constexpr std::int64_t kFreeSteps = 16'384;

/// Fills records from a parsed stream, led by the records' own types, and keeps the first mismatch.
class RecordFiller {
public:
    // A stream of 100 bytes gets 16,384 + 800 = 17,184 steps.
    RecordFiller(const nrbf::Graph& graph, std::size_t streamSize)
        : m_graph(graph), m_stepsLeft(kFreeSteps + kStepsPerByte * static_cast<std::int64_t>(streamSize)) {}

    // `type` must describe a record, or `std::get` throws. A root without a single non-null member
    // that the record knows is refused, since it would otherwise pass as a successful read that
    // changed nothing.
    Result<> FillRoot(const DataType& type, void* record) {
        const Object* root = Resolve(m_graph.root, Object::Kind::Instance);
        const auto isPresent = [&](const Member& member) { return !IsNull(root->MemberNamed(member.name)); };
        if (root && Require(std::ranges::any_of(std::get<Record>(type.shape).members, isPresent),
                            "holds something else"))
            Fill(type, record, m_graph.root);
        return m_failure ? Result<>(*m_failure) : Result<>();
    }

private:
    static bool IsNull(const Value& value) { return std::holds_alternative<nrbf::Null>(value); }

    bool Require(bool holds, std::string_view otherwise) {
        if (!holds && !m_failure)
            m_failure = {fmt::format("{} {}", m_member, otherwise)};
        // Tells whether anything has failed so far, not just whether `holds` is true. Callers can
        // therefore treat true as leave to go on.
        return !m_failure;
    }

    bool Spend(std::size_t steps) {
        m_stepsLeft -= static_cast<std::int64_t>(steps);
        return Require(m_stepsLeft >= 0, "expands beyond all proportion");
    }

    template <class T>
    const T* As(const Value& value) {
        // A null value counts as the wrong type here, so callers that accept null must test for it
        // first.
        const T* held = std::get_if<T>(&value);
        return Require(held, "has the wrong type") ? held : nullptr;
    }

    const Object* Resolve(const Value& value) {
        const auto* reference = As<nrbf::Reference>(value);
        if (!reference)
            return nullptr;
        const auto found = m_graph.objects.find(reference->id);
        return Require(found != m_graph.objects.end(), "refers to no object") ? &found->second : nullptr;
    }

    const Object* Resolve(const Value& value, Object::Kind kind) {
        const Object* object = Resolve(value);
        return object && Require(object->kind == kind, "has the wrong type") ? object : nullptr;
    }

    void Fill(const DataType& type, void* target, const Value& value) {
        // The step is spent before the null test, so a long array of nulls is charged too. A null
        // leaves the target as it was.
        if (!Spend(1) || IsNull(value) || !Require(m_depth < kMaxDepth, "is nested too deeply"))
            return;
        ++m_depth;
        std::visit([&](const auto& shape) { FillShape(shape, target, value); }, type.shape);
        --m_depth;
    }

    template <class T>
    void FillLiteral(T& literal, const Value& value) {
        if (const T* held = As<T>(value))
            literal = *held;
    }

    // The graph keeps integers in 64 bits. 3,000,000,000 is refused here instead of wrapping to a
    // negative number.
    void FillLiteral(std::int32_t& number, const Value& value) {
        const auto* held = As<std::int64_t>(value);
        if (held && Require(std::in_range<std::int32_t>(*held), "is out of range"))
            number = static_cast<std::int32_t>(*held);
    }

    void FillLiteral(float& number, const Value& value) {
        const auto* held = As<double>(value);
        // The comparison is false for NaN as well, so NaN and the infinities are refused along
        // with doubles too large for a float.
        if (held && Require(std::abs(*held) <= std::numeric_limits<float>::max(), "is out of range"))
            number = static_cast<float>(*held);
    }

    void FillLiteral(std::string& text, const Value& value) {
        const Object* string = Resolve(value, Object::Kind::String);
        // Charged by length at each reference: a text of 1,000 characters that is referred to 20
        // times costs 20,000 steps, besides one for each value.
        if (string && Spend(string->text.size()))
            text = string->text;
    }

    void FillShape(const Scalar& scalar, void* target, const Value& value) {
        // The zero's type selects the `FillLiteral` overload. After a mismatch the zero itself may
        // be stored, but the recorded failure still makes the read fail.
        Scalar::Value literal = scalar.zero;
        std::visit([&](auto& held) { FillLiteral(held, value); }, literal);
        scalar.set(target, std::move(literal));
    }

    void FillShape(const Record& record, void* target, const Value& value) {
        const Object* instance = Resolve(value, Object::Kind::Instance);
        if (!instance)
            return;
        // Restored after the members, so that a later failure in the enclosing record isn't blamed
        // on the last member in here.
        const std::string_view owner = m_member;
        for (const Member& member : record.members) {
            m_member = member.name;
            Fill(member.Type(), member.In(target), instance->MemberNamed(member.name));
        }
        m_member = owner;
    }

    void FillShape(const Collection& collection, void* target, const Value& value) {
        // Stored entries replace the ones that the record started with. A null collection never
        // gets this far, so it keeps them.
        collection.clear(target);
        const bool isMap = collection.kind == Collection::Kind::Map;
        const std::span<const Value> entries = isMap ? PairsOf(value) : ElementsOf(value);
        for (std::size_t index = 0; index < entries.size() && !m_failure; ++index) {
            std::string key;
            const Value* element = &entries[index];
            // A map entry is an object of its own, with the members `key` and `value`; a list
            // element is used directly.
            if (const Object* pair = isMap ? Resolve(*element, Object::Kind::Instance) : nullptr) {
                FillLiteral(key, pair->MemberNamed("key"));
                element = &pair->MemberNamed("value");
            }
            collection.add(target, index, key,
                           [&](void* added) { Fill(collection.elementType(), added, *element); });
        }
    }

    /// Of an array, or of a list: an object with an array and the number of its elements that are in use.
    std::span<const Value> ElementsOf(const Value& value) {
        const Object* object = Resolve(value);
        if (!object || object->kind == Object::Kind::Array)
            return object ? object->values : std::span<const Value>();
        const Object* items = Resolve(object->MemberNamed("_items"), Object::Kind::Array);
        // The array may be longer than the list: with four slots and a `_size` of 3, the last slot
        // is left out. The bounds test must come before `first`, which has undefined behaviour
        // beyond the end.
        const auto* size = As<std::int64_t>(object->MemberNamed("_size"));
        if (!items || !size ||
            !Require(*size >= 0 && *size <= std::ssize(items->values), "has an impossible size"))
            return {};
        return std::span(items->values).first(*size);
    }

    /// A map that never had an entry is stored without its array.
    std::span<const Value> PairsOf(const Value& value) {
        const Object* map = Resolve(value, Object::Kind::Instance);
        if (!map || IsNull(map->MemberNamed("KeyValuePairs")))
            return {};
        const Object* pairs = Resolve(map->MemberNamed("KeyValuePairs"), Object::Kind::Array);
        if (!pairs || !Require(pairs->values.size() <= kMaxBinaryMapSize, "has too many entries"))
            return {};
        return pairs->values;
    }

    // Held by reference, as are the spans and object pointers taken from it, so the graph must
    // outlive the filler.
    const nrbf::Graph& m_graph;
    std::int64_t m_stepsLeft;
    int m_depth = 0;
    /// Names the member that is being filled.
    std::string_view m_member = "the root";
    std::optional<Failure> m_failure;
};

}  // namespace

// A stream that doesn't parse leaves `record` untouched. The size passed on is that of the raw
// bytes, which sets the step allowance.
Result<> detail::FromBinary(const DataType& type, void* record, std::string_view bytes) {
    const Result<nrbf::Graph> graph = nrbf::Graph::Parse(bytes);
    if (!graph)
        return Failure{graph.Reason()};
    return RecordFiller(*graph, bytes.size()).FillRoot(type, record);
}

}  // namespace hearthside
