/*
 * Turns a record into a binary stream: a header, the library's name, the root object, the objects
 * it leads to and an end mark. StreamTypeOf maps a data type to the type that the stream declares,
 * and the Put methods append to one string. Scalars stand in place, while a record or collection
 * leaves a reference and queues a task, and Write runs the queue until it is empty. Ids, known
 * classes and the queue are shared state, so one writer serves one stream.
 */
#include <deque>
#include <map>
#include <span>

#include <fmt/format.h>

#include "engine/records/Binary.h"
#include "engine/records/NrbfFormat.h"

namespace hearthside {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

constexpr std::int32_t kRootId = 1;
// Ids 1 and 2 are given out in advance. m_lastId starts at this one, so the first id that the
// counter yields is 3.
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;
constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// A type as the stream declares it.
struct StreamType {
    BinaryType binary = BinaryType::Object;
    std::string name;
    PrimitiveType primitive{};
};

struct StreamMember {
    std::string_view name;
    StreamType type;
};

/// In the order of `Scalar::Value`'s alternatives.
const StreamType kScalarTypes[] = {
    {BinaryType::Primitive, "System.Boolean", PrimitiveType::Boolean},
    {BinaryType::Primitive, "System.Int32", PrimitiveType::Int32},
    {BinaryType::Primitive, "System.Int64", PrimitiveType::Int64},
    {BinaryType::Primitive, "System.Single", PrimitiveType::Single},
    {BinaryType::String, "System.String"},
    {BinaryType::Primitive, "System.DateTime", PrimitiveType::DateTime},
};
// Both indices follow the table's order, so an alternative put in ahead of them in Scalar::Value
// shifts them.
const StreamType& kInt = kScalarTypes[1];
const StreamType& kString = kScalarTypes[4];

// The element decides the array's kind: System.Int32 gives PrimitiveArray, System.String gives
// StringArray, and a class keeps its kind while its name gains the brackets. The primitive type is
// carried over because PutTypeDetails writes it for primitive arrays too.
StreamType ArrayOf(const StreamType& element) {
    const BinaryType binary = element.binary == BinaryType::Primitive ? BinaryType::PrimitiveArray
                              : element.binary == BinaryType::String  ? BinaryType::StringArray
                                                                      : element.binary;
    return {binary, element.name + "[]", element.primitive};
}

// StreamTypeOf and PutValue both ask this, after both have ruled out a map, so that the type a
// member declares matches the object written for it.
bool IsStoredAsArray(const Collection& collection, Storage storage) {
    return storage.asArray || collection.kind == Collection::Kind::FixedArray;
}

/// Writes breadth first, as the format expects: a member holds a reference, and its object follows later.
class StreamWriter {
public:
    explicit StreamWriter(std::string_view library) : m_library(library) {}

    std::string Write(const Record& root, const void* value) {
        Put(RecordType::SerializedStreamHeader, kRootId, kNoHeaders, nrbf::kMajorVersion,
            nrbf::kMinorVersion);
        Put(RecordType::BinaryLibrary, kLibraryId);
        PutText(m_library);
        PutRecord(kRootId, root, value);
        // A task may queue more tasks while it runs. Appending to a deque leaves its elements
        // where they are, and the pop comes after the call, so the running task is not destroyed
        // under itself.
        for (; !m_pending.empty(); m_pending.pop_front())
            m_pending.front()();
        Put(RecordType::MessageEnd);
        return std::move(m_bytes);
    }

private:
    // The argument count is part of the name, 1 for a List and 2 for a Dictionary. Each argument
    // is bracketed with its library; an array of our own class counts as ours too, because ArrayOf
    // keeps the kind.
    StreamType Generic(std::string_view name, std::initializer_list<StreamType> arguments) const {
        std::vector<std::string> qualified;
        for (const StreamType& argument : arguments)
            qualified.push_back(fmt::format("[{}, {}]", argument.name,
                                            argument.binary == BinaryType::Class ? m_library : kCoreLibrary));
        return {BinaryType::SystemClass, fmt::format("System.Collections.Generic.{}`{}[{}]", name,
                                                     qualified.size(), fmt::join(qualified, ","))};
    }

    StreamType StreamTypeOf(const DataType& type, Storage storage = {}) const {
        if (const auto* scalar = std::get_if<Scalar>(&type.shape))
            return kScalarTypes[scalar->zero.index()];
        if (const auto* record = std::get_if<Record>(&type.shape))
            return {BinaryType::Class, std::string(record->name)};
        const auto& collection = std::get<Collection>(type.shape);
        const StreamType element = StreamTypeOf(collection.elementType());
        if (collection.kind == Collection::Kind::Map)
            return Generic("Dictionary", {kString, element});
        return IsStoredAsArray(collection, storage) ? ArrayOf(element) : Generic("List", {element});
    }

    // Each number takes exactly the size of its type. A size must therefore be cast to 32 bits
    // before it comes here, and an enumerator of the format takes one byte.
    template <class... Number>
    void Put(Number... numbers) {
        (m_bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow: 300 becomes 0xAC 0x02, and 127 still fits in one byte.
    void PutText(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        m_bytes += text;
    }

    void PutLiteral(auto number) { Put(number); }
    void PutLiteral(DateTime time) { Put((time.ticks & nrbf::kTicksMask) | nrbf::kLocalTimeKind); }
    void PutLiteral(const std::string& text) {
        Put(RecordType::BinaryObjectString, ++m_lastId);
        PutText(text);
    }

    /// Refers to an object that `putObject` will write, given its id, when its turn comes.
    void PutReference(std::function<void(std::int32_t)> putObject) {
        // The id is fixed now and copied into the task, as m_lastId may have moved on by the time
        // the task runs.
        Put(RecordType::MemberReference, ++m_lastId);
        m_pending.push_back([putObject = std::move(putObject), id = m_lastId] { putObject(id); });
    }

    void PutTypeDetails(const StreamType& type) {
        if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray)
            Put(type.primitive);
        if (type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class)
            PutText(type.name);
        if (type.binary == BinaryType::Class)
            Put(kLibraryId);
    }

    /// Begins an object. The first of each class declares the members; later ones point to it.
    void PutClass(std::int32_t id, const StreamType& type, const std::vector<StreamMember>& members) {
        // The type's name alone is the key, so one name must come with the same members on every
        // call. emplace keeps the first id, and a later object states its own id and that first
        // one before its values.
        if (const auto [first, isNew] = m_firstOfClass.emplace(type.name, id); !isNew)
            return Put(RecordType::ClassWithId, id, first->second);
        const bool isOurs = type.binary == BinaryType::Class;
        Put(isOurs ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
        PutText(type.name);
        Put(static_cast<std::int32_t>(members.size()));
        // Three separate passes, for names, kinds and details: ReadLayout in the parser takes the
        // kinds as one block.
        for (const StreamMember& member : members)
            PutText(member.name);
        for (const StreamMember& member : members)
            Put(member.type.binary);
        for (const StreamMember& member : members)
            PutTypeDetails(member.type);
        if (isOurs)
            Put(kLibraryId);
    }

    void PutArrayHeader(std::int32_t id, const StreamType& element, std::int32_t count) {
        if (element.binary == BinaryType::Primitive)
            return Put(RecordType::ArraySinglePrimitive, id, count, element.primitive);
        if (element.binary == BinaryType::String)
            return Put(RecordType::ArraySingleString, id, count);
        constexpr std::int32_t kRank = 1;
        Put(RecordType::BinaryArray, id, nrbf::BinaryArrayType::Single, kRank, count, element.binary);
        PutTypeDetails(element);
    }

    // Scalars are written at once. A queued task keeps bare pointers to the type and the value, so
    // both must outlive Write, and forEach has to hand out addresses that stay good after it
    // returns.
    void PutValue(const DataType& type, const void* value, Storage storage = {}) {
        if (const auto* scalar = std::get_if<Scalar>(&type.shape))
            return std::visit([this](const auto& literal) { PutLiteral(literal); }, scalar->get(value));
        if (const auto* record = std::get_if<Record>(&type.shape))
            return PutReference([=, this](std::int32_t id) { PutRecord(id, *record, value); });

        const auto* collection = &std::get<Collection>(type.shape);
        // The null takes the reference's place, uses up no id and queues nothing.
        if (storage.nullWhenEmpty && collection->size(value) == 0)
            return Put(RecordType::ObjectNull);
        PutReference([=, this, streamType = StreamTypeOf(type, storage)](std::int32_t id) {
            if (collection->kind == Collection::Kind::Map)
                PutMap(id, streamType, *collection, value);
            else if (IsStoredAsArray(*collection, storage))
                PutArray(id, *collection, value);
            else
                PutList(id, streamType, *collection, value);
        });
    }

    // Both loops go through the members in the same order, because the values carry no names.
    // Members that are kept out of JSON are written here as well.
    void PutRecord(std::int32_t id, const Record& record, const void* value) {
        std::vector<StreamMember> members;
        for (const Member& member : record.members)
            members.push_back({member.name, StreamTypeOf(member.Type(), member.storage)});
        PutClass(id, {BinaryType::Class, std::string(record.name)}, members);
        for (const Member& member : record.members)
            PutValue(member.Type(), member.In(value), member.storage);
    }

    void PutArray(std::int32_t id, const Collection& array, const void* value) {
        PutArrayHeader(id, StreamTypeOf(array.elementType()), static_cast<std::int32_t>(array.size(value)));
        array.forEach(value,
                      [&](std::string_view, const void* element) { PutValue(array.elementType(), element); });
    }

    void PutList(std::int32_t id, const StreamType& type, const Collection& list, const void* value) {
        const auto size = static_cast<std::int32_t>(list.size(value));
        PutClass(
            id, type,
            {{"_items", ArrayOf(StreamTypeOf(list.elementType()))}, {"_size", kInt}, {"_version", kInt}});
        PutReference([this, &list, value](std::int32_t itemsId) { PutArray(itemsId, list, value); });
        // The element count serves as _size and as _version. The array behind _items has exactly
        // that many elements, without spare capacity.
        Put(size, size);
    }

    void PutMap(std::int32_t id, const StreamType& type, const Collection& map, const void* value) {
        const auto size = static_cast<std::int32_t>(map.size(value));
        const StreamType comparer = Generic("GenericEqualityComparer", {kString});
        const StreamType pair = Generic("KeyValuePair", {kString, StreamTypeOf(map.elementType())});
        PutClass(id, type,
                 {{"Version", kInt},
                  {"Comparer", comparer},
                  {"HashSize", kInt},
                  {"KeyValuePairs", ArrayOf(pair)}});
        Put(size);
        PutReference([this, comparer](std::int32_t comparerId) { PutClass(comparerId, comparer, {}); });
        Put(size);
        PutReference(
            [this, pair, &map, value](std::int32_t pairsId) { PutPairs(pairsId, pair, map, value); });
    }

    /// Pairs are value types: they stand inside their array, under negative ids.
    void PutPairs(std::int32_t id, const StreamType& pair, const Collection& map, const void* value) {
        const std::vector<StreamMember> members{{"key", kString}, {"value", StreamTypeOf(map.elementType())}};
        PutArrayHeader(id, pair, static_cast<std::int32_t>(map.size(value)));
        map.forEach(value, [&](std::string_view key, const void* element) {
            // The counter rises before the sign is turned: after 7 the pair gets -8, and no later
            // object gets 8.
            PutClass(-++m_lastId, pair, members);
            // The conversion matters: a string_view would pick the PutLiteral for numbers, which
            // copies the bytes of the view object instead of its text.
            PutLiteral(std::string(key));
            PutValue(map.elementType(), element);
        });
    }

    std::string_view m_library;
    std::string m_bytes;
    std::int32_t m_lastId = kLibraryId;
    std::map<std::string, std::int32_t> m_firstOfClass;
    std::deque<std::function<void()>> m_pending;
};

}  // namespace

// The type has to be a record, as std::get throws for a scalar or a collection.
std::string detail::ToBinary(const DataType& type, const void* record, std::string_view library) {
    return StreamWriter(library).Write(std::get<Record>(type.shape), record);
}

}  // namespace hearthside
