/*
 * Converts between values described by a DataType and JSON trees or text. Writer and Reader both
 * visit the type's shape and call themselves for members and elements, so the type and not the
 * JSON steers the walk. Text is checked for depth and width before the library parses it, and the
 * library's parse errors come back as a Failure. Reader shares one path and one failure across its
 * recursion, and writes straight into the caller's value, which may be partly overwritten when a
 * read fails.
 */
#include "engine/records/Json.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace hearthside {
namespace {

constexpr std::size_t kMaxDepth = 64;
constexpr int kMaxMembers = 10'000;

/// The library copies a tree recursively and searches an object's members one by one, so text that is
/// nested or wide beyond all reason would overflow the stack or stall the game.
bool IsOfReasonableShape(std::string_view text) {
    // One count for each open bracket, above a base entry that is not popped, so that back() is
    // valid even for a text like "]]]". This is no check of syntax, which is left to the parser.
    std::vector<int> membersAtDepth{0};
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets and colons inside a string do not count. A backslash there skips the next
        // character, so an escaped quote does not end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\' ? 1 : 0;
        else if (c == '{' || c == '[')
            membersAtDepth.push_back(0);
        else if ((c == '}' || c == ']') && membersAtDepth.size() > 1)
            membersAtDepth.pop_back();
        else if (c == ':')
            ++membersAtDepth.back();
        // The base entry counts too, so 63 nested brackets pass and the 64th is refused. Colons
        // stand for members, which means that the length of a list is not limited.
        if (membersAtDepth.size() > kMaxDepth || membersAtDepth.back() > kMaxMembers)
            return false;
    }
    return true;
}

class Writer {
public:
    explicit Writer(JsonForm form) : m_form(form) {}

    Json Write(const DataType& type, const void* value) const {
        return std::visit([&](const auto& shape) { return WriteShape(shape, value); }, type.shape);
    }

private:
    static Json Literal(const auto& value) { return value; }
    static Json Literal(DateTime time) { return time.Text(); }
    /// By way of its shortest decimal form, so that 0.99 does not become 0.9900000095367432.
    static Json Literal(float number) {
        // Infinities and NaN survive this detour as they are, but JSON has no such numbers and the
        // library writes them as null, which a Reader skips.
        const std::string digits = fmt::format("{}", number);
        double widened = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), widened);
        return widened;
    }

    Json WriteShape(const Scalar& scalar, const void* value) const {
        return std::visit([](const auto& held) { return Literal(held); }, scalar.get(value));
    }

    Json WriteShape(const Collection& collection, const void* value) const {
        // Starts as an empty object or list, since a fresh Json is null and an empty collection
        // would otherwise be written as null.
        Json json = collection.kind == Collection::Kind::Map ? Json::object() : Json::array();
        collection.forEach(value, [&](std::string_view key, const void* element) {
            Json& place = json.is_object() ? json[std::string(key)] : json.emplace_back();
            place = Write(collection.elementType(), element);
        });
        return json;
    }

    Json WriteShape(const Record& record, const void* value) const {
        Json json = Json::object();
        for (const Member& member : record.members) {
            if (member.storage.inJson && !IsLeftOut(member.Type(), member.In(value)))
                json[std::string(member.name)] = Write(member.Type(), member.In(value));
        }
        return json;
    }

    // Applies to scalar members alone: an empty collection or a record of zeros is still written,
    // and so is a 0 within a list, where leaving it out would shift the others. Text written this
    // way reads back the same only over a start whose left-out members are zero.
    bool IsLeftOut(const DataType& type, const void* value) const {
        const auto* scalar = std::get_if<Scalar>(&type.shape);
        return m_form == JsonForm::WithoutDefaults && scalar && scalar->get(value) == scalar->zero;
    }

    JsonForm m_form;
};

/// Keeps the first mismatch that it meets, with the path that leads there.
class Reader {
public:
    // A null is a failure here at the root, while Read passes over one further down and leaves
    // what the value held.
    Result<> ReadRoot(const DataType& type, void* value, const Json& json) {
        if (json.is_null())
            return Failure{"no value"};
        Read(type, value, json);
        return m_failure ? Result<>(*m_failure) : Result<>();
    }

private:
    void Read(const DataType& type, void* value, const Json& json) {
        if (!m_failure && !json.is_null())
            std::visit([&](const auto& shape) { ReadShape(shape, value, json); }, type.shape);
    }

    // A dot goes before a name unless the path is empty, and none before a bracket: "targets",
    // "[1]" and "num" join to "targets[1].num". The path is cut back afterwards so that the next
    // sibling starts from the same parent.
    void ReadChild(std::string_view step, const DataType& type, void* value, const Json& json) {
        const std::size_t length = m_path.size();
        m_path += length == 0 || step.starts_with('[') ? "" : ".";
        m_path += step;
        Read(type, value, json);
        m_path.resize(length);
    }

    // Builds the message at once, while m_path still leads to the mismatch. Read does nothing
    // after a failure, which keeps a later mismatch from replacing the first.
    bool Expect(bool holds, std::string_view what) {
        if (!holds)
            m_failure = {fmt::format("{}{}not {}", m_path, m_path.empty() ? "" : ": ", what)};
        return holds;
    }

    void ReadLiteral(bool& flag, const Json& json) {
        if (Expect(json.is_boolean(), "true or false"))
            flag = json.get<bool>();
    }

    template <std::signed_integral Integer>
    void ReadLiteral(Integer& number, const Json& json) {
        // The number's form counts, not its value: 1.0 is refused as not whole. For a 32-bit
        // member 3000000000 passes here and fails the range below.
        if (!Expect(json.is_number_integer(), "a whole number"))
            return;
        const std::optional<Integer> read = ReadInteger<Integer>(json);
        if (Expect(read.has_value(), "within range"))
            number = *read;
    }

    void ReadLiteral(float& number, const Json& json) {
        constexpr double kGreatest = std::numeric_limits<float>::max();
        if (!Expect(json.is_number(), "a number"))
            return;
        // The range is checked on the double, because converting one beyond the float's range is
        // undefined.
        const std::optional<double> read = ReadNumber(json, -kGreatest, kGreatest);
        if (Expect(read.has_value(), "within range"))
            number = static_cast<float>(*read);
    }

    void ReadLiteral(std::string& text, const Json& json) {
        if (Expect(json.is_string(), "a text"))
            text = json.get<std::string>();
    }

    void ReadLiteral(DateTime& time, const Json& json) {
        const auto parsed = json.is_string() ? DateTime::Parse(json.get<std::string>()) : std::nullopt;
        if (Expect(parsed.has_value(), "a date"))
            time = *parsed;
    }

    void ReadShape(const Scalar& scalar, void* value, const Json& json) {
        // The copy of zero carries the member's alternative, which selects the ReadLiteral to
        // call. After a mismatch this zero is what gets stored, so a value must be discarded when
        // its read fails.
        Scalar::Value literal = scalar.zero;
        std::visit([&](auto& held) { ReadLiteral(held, json); }, literal);
        scalar.set(value, std::move(literal));
    }

    void ReadShape(const Collection& collection, void* value, const Json& json) {
        const bool isMap = collection.kind == Collection::Kind::Map;
        if (!(isMap ? Expect(json.is_object(), "an object") : Expect(json.is_array(), "a list")))
            return;
        // Comes after the type check, so a mismatch leaves the old elements, while a list or
        // object that fits replaces them and does not add to them.
        collection.clear(value);
        std::size_t index = 0;
        for (const auto& item : json.items()) {
            // For a list the library gives the index as the key, so the path reads "[1]" there and
            // "[name]" in a map.
            collection.add(value, index++, item.key(), [&](void* element) {
                ReadChild("[" + item.key() + "]", collection.elementType(), element, item.value());
            });
        }
    }

    void ReadShape(const Record& record, void* value, const Json& json) {
        if (!Expect(json.is_object(), "an object"))
            return;
        for (const Member& member : record.members) {
            const auto child = json.find(std::string(member.name));
            if (member.storage.inJson && child != json.end())
                ReadChild(member.name, member.Type(), member.In(value), *child);
        }
    }

    std::string m_path;
    std::optional<Failure> m_failure;
};

}  // namespace

Result<Json> ParseJson(std::string_view text) {
    if (!IsOfReasonableShape(text))
        return Failure{"the JSON is nested too deeply or has too many members"};
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        return Failure{error.what()};
    }
}

std::string JsonText(const Json& json) {
    // The library's default would throw on bytes that are not UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsJsonText(std::string_view text) {
    // The writer's own test: a text that it writes alike whether it drops or replaces what is not UTF-8.
    const Json json = std::string(text);
    // For an "a" followed by the byte 0xFF, one side gives just the "a" and the other adds a
    // replacement character, so they differ.
    return json.dump(-1, ' ', false, Json::error_handler_t::ignore) == JsonText(json);
}

std::optional<std::int64_t> ReadInteger(const Json& json, std::int64_t least, std::int64_t most) {
    std::int64_t number = 0;
    // Must come first, because is_number_integer also holds for unsigned numbers. Read as signed,
    // 18446744073709551615 would wrap to -1; here it is refused.
    if (json.is_number_unsigned()) {
        const auto held = json.get<std::uint64_t>();
        if (!std::in_range<std::int64_t>(held))
            return std::nullopt;
        number = static_cast<std::int64_t>(held);
    } else if (json.is_number_integer()) {
        number = json.get<std::int64_t>();
    } else {
        return std::nullopt;
    }
    return number >= least && number <= most ? std::optional(number) : std::nullopt;
}

std::optional<double> ReadNumber(const Json& json, double least, double most) {
    if (!json.is_number())
        return std::nullopt;
    const auto number = json.get<double>();
    // NaN fails both comparisons and is refused.
    return number >= least && number <= most ? std::optional(number) : std::nullopt;
}

Json detail::ToJson(const DataType& type, const void* value, JsonForm form) {
    return Writer(form).Write(type, value);
}

std::string detail::ToJsonText(const DataType& type, const void* value, JsonForm form) {
    return JsonText(ToJson(type, value, form));
}

Result<> detail::FromJson(const DataType& type, void* value, const Json& json) {
    return Reader().ReadRoot(type, value, json);
}

// When the text does not parse, the value is left untouched.
Result<> detail::FromJsonText(const DataType& type, void* value, std::string_view text) {
    const Result<Json> json = ParseJson(text);
    return json ? FromJson(type, value, *json) : Failure{json.Reason()};
}

}  // namespace hearthside
