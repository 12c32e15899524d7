/*
 * Holds the constants of the binary object format that the writer and the parser share, so that
 * both agree on each byte. The underlying types are part of the format, since enumerators are
 * copied to and from the stream in their own size of one byte. A value that comes from the stream
 * need not match any enumerator.
 */
#pragma once

#include <bit>
#include <cstdint>

// The enumerations of [MS-NRBF] section 2.1.2, as far as an object graph with member types uses them.

namespace hearthside::nrbf {

static_assert(std::endian::native == std::endian::little,
              "Numbers are copied to and from the stream as they are.");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Counted from zero, so the order is the format. The parser takes PrimitiveArray as the last valid
// value.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// From SingleOffset on, the stream also holds a lower bound for each dimension.
enum class BinaryArrayType : std::uint8_t {
    Single,
    Jagged,
    Rectangular,
    SingleOffset,
    JaggedOffset,
    RectangularOffset,
};

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

/// A date-time's two highest bits tell its kind, the others its ticks.
constexpr std::uint64_t kLocalTimeKind = std::uint64_t{2} << 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

}  // namespace hearthside::nrbf
