#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Result.h"
#include "engine/records/Record.h"

// Records as JSON: one object whose members have the record's names and order. Nothing here throws.
//
// Reading overwrites the members that are present and not null, skips unknown ones, and refuses a value of
// the wrong type or beyond its member's range with a reason such as "targets[1].num: not a whole number".

namespace hearthside {

/// Include <nlohmann/json.hpp> to look inside one.
using Json = nlohmann::ordered_json;

enum class JsonForm {
    Complete,
    /// Leaves out the members that are 0, false or an empty text.
    WithoutDefaults,
};

/// Parses outside text, with or without a byte-order mark.
Result<Json> ParseJson(std::string_view text);
/// Compact text. Bytes that are not UTF-8 become replacement characters.
std::string JsonText(const Json& json);
/// Whether JSON carries the text as it is, that is whether it is UTF-8.
bool IsJsonText(std::string_view text);

/// The whole number that `json` holds, when it lies from `least` to `most`. Anything else is refused, a
/// fraction, a text, 1e300 or a number beyond the range, where a conversion would be undefined or wrap.
std::optional<std::int64_t> ReadInteger(const Json& json, std::int64_t least, std::int64_t most);
/// The number that `json` holds, whole or not, when it lies from `least` to `most`.
std::optional<double> ReadNumber(const Json& json, double least, double most);

template <std::signed_integral Integer = int>
std::optional<Integer> ReadInteger(const Json& json, Integer least = std::numeric_limits<Integer>::min(),
                                   Integer most = std::numeric_limits<Integer>::max()) {
    const std::optional<std::int64_t> number = ReadInteger(json, std::int64_t{least}, std::int64_t{most});
    return number ? std::optional(static_cast<Integer>(*number)) : std::nullopt;
}

namespace detail {
Json ToJson(const DataType& type, const void* value, JsonForm form);
std::string ToJsonText(const DataType& type, const void* value, JsonForm form);
Result<> FromJson(const DataType& type, void* value, const Json& json);
Result<> FromJsonText(const DataType& type, void* value, std::string_view text);
}  // namespace detail

/// `Tree` is a parameter only so that this header can do without the complete type.
template <class T, class Tree = Json>
Tree ToJson(const T& value, JsonForm form = JsonForm::Complete) {
    using Convert = Tree (*)(const DataType&, const void*, JsonForm);
    return Convert{detail::ToJson}(TypeOf<T>(), &value, form);
}

template <class T>
std::string ToJsonText(const T& value, JsonForm form = JsonForm::Complete) {
    return detail::ToJsonText(TypeOf<T>(), &value, form);
}

/// Gives `start` with the members that `json` holds overwritten.
template <class T>
Result<T> FromJson(const Json& json, T start = {}) {
    if (const Result<> read = detail::FromJson(TypeOf<T>(), &start, json); !read)
        return Failure{read.Reason()};
    return start;
}

template <class T>
Result<T> FromJsonText(std::string_view text, T start = {}) {
    if (const Result<> read = detail::FromJsonText(TypeOf<T>(), &start, text); !read)
        return Failure{read.Reason()};
    return start;
}

}  // namespace hearthside
