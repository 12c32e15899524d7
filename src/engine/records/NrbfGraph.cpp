/*
 * Parses a binary object stream in one pass into a graph: objects by id, whose values are plain
 * data or references to other ids. Run reads the header and then records up to the end mark, and
 * ReadObject, ReadBody and ReadValue lead into one another for objects that stand inside others.
 * Class layouts are kept by id, since later objects name their class without repeating its
 * members. The first failure is kept with its position and ends the parse, while a depth limit and
 * a budget of values bound what a stream can demand.
 */
#include "engine/records/NrbfGraph.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <fmt/format.h>

#include "engine/records/NrbfFormat.h"

namespace hearthside::nrbf {
namespace {

// Objects at the top have depth 0, so depth 32 passes and 33 is refused. Each level is a round of
// recursion, which this keeps off the end of the stack.
constexpr int kMaxDepth = 32;
constexpr int kMaxMembers = 1024;
constexpr int kMaxRank = 32;
/// Every value takes a byte of the stream, but for runs of nulls: the spare capacity of lists.
constexpr std::int64_t kSpareValues = 65'536;

/// How a member or an element is stored: as a bare primitive of this type, or else as a record.
using Encoding = std::optional<PrimitiveType>;

struct ClassLayout {
    std::span<const std::string_view> names;
    std::vector<Encoding> encodings;
};

/// After the first failure every read gives zeros, so only loops need to ask whether all is well.
class Parser {
public:
    explicit Parser(std::string_view bytes)
        : m_rest(bytes), m_size(bytes.size()), m_valuesLeft(std::ssize(bytes) + kSpareValues) {}

    Result<Graph> Run() {
        ReadHeader();
        while (!m_failure) {
            const RecordType type = ReadRecordType();
            if (type == RecordType::MessageEnd)
                break;
            ReadObject(type, 0);
        }
        if (m_failure)
            return *m_failure;
        return std::move(m_graph);
    }

private:
    // Tells whether the whole parse is still good, not just whether this condition holds: after an
    // earlier failure it gives false and keeps the earlier message.
    bool Require(bool holds, std::string_view otherwise) {
        if (!holds && !m_failure)
            m_failure = {fmt::format("{} at byte {}", otherwise, m_size - m_rest.size())};
        return !m_failure;
    }

    std::string_view Take(std::size_t count) {
        if (!Require(count <= m_rest.size(), "the data ends too early"))
            return {};
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        // When Take gives nothing the zeros remain. As a record type, zero is
        // SerializedStreamHeader, which also ends the loop in ReadRecordType.
        T value{};
        if (const std::string_view bytes = Take(sizeof value); !bytes.empty())
            std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

    int ReadCount(std::int64_t most) {
        const auto count = Read<std::int32_t>();
        return Require(count >= 0 && count <= most, "a count is out of range") ? count : 0;
    }

    /// Its length comes first, seven bits to a byte.
    std::string_view ReadText() {
        std::uint64_t length = 0;
        // Allows five bytes, or 35 bits. The length may still exceed what is left, which Take
        // refuses.
        for (int shift = 0; Require(shift < 35, "a text's length does not end"); shift += 7) {
            const auto byte = Read<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7FU} << shift;
            if (byte < 0x80)
                break;
        }
        return Take(length);
    }

    void ReadHeader() {
        Require(Read<RecordType>() == RecordType::SerializedStreamHeader, "there is no stream header");
        m_graph.root.id = Read<std::int32_t>();
        Read<std::int32_t>();  // The id of a remote call's headers.
        // The left side of && is read first, so the major version precedes the minor one. If the
        // major is wrong the minor stays unread, but by then the parse has failed anyway.
        Require(Read<std::int32_t>() == kMajorVersion && Read<std::int32_t>() == kMinorVersion,
                "the version is unknown");
    }

    /// Passes over the library names that may come before any record.
    RecordType ReadRecordType() {
        auto type = Read<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = Read<RecordType>()) {
            Read<std::int32_t>();
            ReadText();
        }
        return type;
    }

    // Integers widen to 64 bits and Single to double. A type that comes out as Unsupported still
    // has its bytes consumed, or the next read would begin in the middle of this value.
    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Boolean: return Read<std::uint8_t>() != 0;
        case PrimitiveType::Byte: return std::int64_t{Read<std::uint8_t>()};
        case PrimitiveType::SByte: return std::int64_t{Read<std::int8_t>()};
        case PrimitiveType::Int16: return std::int64_t{Read<std::int16_t>()};
        case PrimitiveType::UInt16: return std::int64_t{Read<std::uint16_t>()};
        case PrimitiveType::Int32: return std::int64_t{Read<std::int32_t>()};
        case PrimitiveType::UInt32: return std::int64_t{Read<std::uint32_t>()};
        case PrimitiveType::Int64: return Read<std::int64_t>();
        case PrimitiveType::Single: return double{Read<float>()};
        case PrimitiveType::Double: return Read<double>();
        case PrimitiveType::DateTime:
            return DateTime{static_cast<std::int64_t>(Read<std::uint64_t>() & kTicksMask)};
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan: Read<std::uint64_t>(); break;
        case PrimitiveType::Decimal: ReadText(); break;
        // The leading ones of a UTF-8 character's first byte tell its length: 0xE2 has three, so
        // two more bytes are taken. An ASCII byte has none, and max turns the -1 into 0.
        case PrimitiveType::Char: Take(std::max(std::countl_one(Read<std::uint8_t>()) - 1, 0)); break;
        default: Require(false, "a primitive's type is unknown");
        }
        return Unsupported{};
    }

    /// Reads what more the stream says about a member's or an element's type.
    Encoding ReadEncoding(BinaryType type) {
        // Kinds that name a class or a primitive array have details that must be consumed although
        // the graph does not keep them. Their values come as records, so they give no encoding.
        switch (type) {
        case BinaryType::Primitive: return Read<PrimitiveType>();
        case BinaryType::PrimitiveArray: Read<PrimitiveType>(); break;
        case BinaryType::SystemClass: ReadText(); break;
        case BinaryType::Class:
            ReadText();
            Read<std::int32_t>();
            break;
        default: Require(type <= BinaryType::PrimitiveArray, "a member's type is unknown");
        }
        return std::nullopt;
    }

    /// Appends one value, or a run of nulls.
    void ReadValue(Encoding encoding, std::vector<Value>& values, int room, int depth) {
        if (encoding)
            return values.push_back(ReadPrimitive(*encoding));
        switch (const RecordType type = ReadRecordType()) {
        case RecordType::MemberPrimitiveTyped: return values.push_back(ReadPrimitive(Read<PrimitiveType>()));
        case RecordType::MemberReference: return values.push_back(Reference{Read<std::int32_t>()});
        case RecordType::ObjectNull: return values.push_back(Null{});
        case RecordType::ObjectNullMultiple256: return AppendNulls(values, Read<std::uint8_t>(), room);
        case RecordType::ObjectNullMultiple: return AppendNulls(values, Read<std::int32_t>(), room);
        // An object that stands in place goes into the graph like the others and leaves a
        // Reference here.
        default: return values.push_back(ReadObject(type, depth + 1));
        }
    }

    // With 2 of 5 values read there is room for 3, so a run of 4 is refused, and a negative one
    // would shrink the list or wrap its size. The added values are default ones, so a default
    // Value has to mean null.
    void AppendNulls(std::vector<Value>& values, int count, int room) {
        if (Require(count > 0 && count <= room, "a run of nulls does not fit"))
            values.resize(values.size() + count);
    }

    template <class EncodingAt>
    std::vector<Value> ReadValues(int count, int depth, EncodingAt encodingAt) {
        // Taken off before the values are read, and for all arrays and instances together: a
        // stream of 100 bytes may hold 65,636 values.
        m_valuesLeft -= count;
        Require(m_valuesLeft >= 0, "there are more values than the data can hold");
        std::vector<Value> values;
        // The encoding goes by position, as one run of nulls can cover several members.
        while (!m_failure && std::ssize(values) < count)
            ReadValue(encodingAt(values.size()), values, count - static_cast<int>(values.size()), depth);
        return values;
    }

    const ClassLayout& ReadLayout(std::int32_t id, bool hasLibrary) {
        ReadText();  // The class's name.
        // A name takes at least one byte, so the bytes that are left limit this allocation too.
        std::vector<std::string_view> names(
            ReadCount(std::min<std::int64_t>(kMaxMembers, std::ssize(m_rest))));
        for (std::string_view& name : names)
            name = ReadText();
        ClassLayout layout;
        // Take gives the kinds of all members as one block. Their details lie behind it and are
        // read while the loop still walks the block.
        for (const char type : Take(names.size()))
            layout.encodings.push_back(ReadEncoding(static_cast<BinaryType>(type)));
        if (hasLibrary)
            Read<std::int32_t>();
        layout.names = m_graph.memberNames.emplace_back(std::move(names));
        // Entered before the values of the first instance are read, so an object inside it may
        // already refer to the same class. A std::map keeps its entries in place, so the returned
        // reference survives layouts that nested objects add.
        const auto [entry, isNew] = m_layouts.emplace(id, std::move(layout));
        Require(isNew, "two classes share an id");
        return entry->second;
    }

    Object ReadInstance(const ClassLayout& layout, int depth) {
        const auto encodingAt = [&](std::size_t index) { return layout.encodings[index]; };
        return {Object::Kind::Instance, layout.names,
                ReadValues(std::ssize(layout.encodings), depth, encodingAt)};
    }

    Object ReadInstanceOfKnownClass(int depth) {
        // The object's own id has been read already. This one belongs to the first object of its
        // class, whose layout must come earlier in the stream.
        const auto layout = m_layouts.find(Read<std::int32_t>());
        return Require(layout != m_layouts.end(), "an object's class is unknown")
                   ? ReadInstance(layout->second, depth)
                   : Object{};
    }

    Object ReadElements(int count, Encoding encoding, int depth) {
        return {Object::Kind::Array, {}, ReadValues(count, depth, [&](std::size_t) { return encoding; })};
    }

    /// An array of several dimensions comes out flat.
    Object ReadGeneralArray(int depth) {
        const auto shape = Read<BinaryArrayType>();
        Require(shape <= BinaryArrayType::RectangularOffset, "an array's shape is unknown");
        const int rank = ReadCount(kMaxRank);
        int count = 1;
        // Each limit keeps the product within an int: after a dimension of 65,536 the next may be
        // 32,767 at most. The max avoids a division by zero once a dimension is 0.
        for (int dimension = 0; dimension < rank; ++dimension)
            count *= ReadCount(std::numeric_limits<int>::max() / std::max(count, 1));
        if (shape >= BinaryArrayType::SingleOffset)
            Take(rank * sizeof(std::int32_t));
        return ReadElements(count, ReadEncoding(Read<BinaryType>()), depth);
    }

    Object ReadBody(RecordType type, std::int32_t id, int depth) {
        switch (type) {
        case RecordType::ClassWithId: return ReadInstanceOfKnownClass(depth);
        case RecordType::ClassWithMembersAndTypes: return ReadInstance(ReadLayout(id, true), depth);
        case RecordType::SystemClassWithMembersAndTypes: return ReadInstance(ReadLayout(id, false), depth);
        case RecordType::BinaryObjectString: return {.kind = Object::Kind::String, .text = ReadText()};
        case RecordType::BinaryArray: return ReadGeneralArray(depth);
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return ReadElements(ReadCount(m_valuesLeft), std::nullopt, depth);
        case RecordType::ArraySinglePrimitive: {
            // Read in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed, and the count precedes the type in the stream.
            const int count = ReadCount(m_valuesLeft);
            return ReadElements(count, Read<PrimitiveType>(), depth);
        }
        default:
            Require(false, fmt::format("a record of type {} is out of place", static_cast<int>(type)));
            return {};
        }
    }

    Reference ReadObject(RecordType type, int depth) {
        const auto id = Read<std::int32_t>();
        // The depth is checked before the body recurses. The body is read before its object is
        // entered, so nested objects reach the graph ahead of the one that holds them.
        if (Require(depth <= kMaxDepth, "objects are nested too deeply"))
            Require(m_graph.objects.emplace(id, ReadBody(type, id, depth)).second, "two objects share an id");
        return {id};
    }

    std::string_view m_rest;
    std::size_t m_size;
    std::int64_t m_valuesLeft;
    /// By the id of the first object of each class.
    std::map<std::int32_t, ClassLayout> m_layouts;
    Graph m_graph;
    std::optional<Failure> m_failure;
};

}  // namespace

// A missing member and a null one look alike to the caller, and an array, having no names, gives
// null for any name. The static value outlives the call, as the returned reference needs.
const Value& Object::MemberNamed(std::string_view name) const {
    static const Value absent = Null{};
    const auto found = std::ranges::find(memberNames, name);
    return found == memberNames.end() ? absent : values[found - memberNames.begin()];
}

// The member names in the graph are views into these bytes, so the bytes must outlive the graph.
Result<Graph> Graph::Parse(std::string_view bytes) {
    return Parser(bytes).Run();
}

}  // namespace hearthside::nrbf
