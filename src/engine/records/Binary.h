#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/records/Record.h"

// Records as an MS-NRBF stream: a class for each record, and .NET's usual forms for lists and string-keyed
// maps. Enumerations are plain ints, and a collection cannot directly hold collections.
//
// Reading matches members by name and never looks at a type's name. It overwrites the members that are
// present and not null, skips unknown ones, and needs time and memory in proportion to the input at most.

namespace hearthside {

/// A stored map with more entries is refused.
constexpr std::size_t kMaxBinaryMapSize = 1000;

namespace detail {
std::string ToBinary(const DataType& type, const void* record, std::string_view library);
Result<> FromBinary(const DataType& type, void* record, std::string_view bytes);
}  // namespace detail

/// `library` is the assembly name that the stream gives for the records' classes.
template <DescribedRecord T>
std::string ToBinary(const T& record, std::string_view library) {
    return detail::ToBinary(TypeOf<T>(), &record, library);
}

/// Gives `start` with the members that the stream holds overwritten.
template <DescribedRecord T>
Result<T> FromBinary(std::string_view bytes, T start = {}) {
    if (const Result<> read = detail::FromBinary(TypeOf<T>(), &start, bytes); !read)
        return Failure{read.Reason()};
    return start;
}

}  // namespace hearthside
