/*
 * Turns the text of template attributes into field values. Each `Parse` overload reads one kind
 * and throws a `TemplateError` on text it cannot take; what depends on the template, such as
 * sprites and handlers, is asked of the `Binder`. Handlers are looked up once, at compile time,
 * and tied to the nodes of an instance by the setter that comes back.
 */
#include "engine/scene/Fields.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace hearthside {
namespace {

/// A list counted out of a range, such as digits or frames, is short: a longer one is a slip of the pen.
constexpr std::int64_t kLongestRange = 1'000;

template <class T>
T Expect(const std::optional<T>& value, std::string_view text, std::string_view kind) {
    if (!value)
        throw TemplateError(fmt::format("\"{}\" is not {}", text, kind));
    return *value;
}

/// `count` numbers between commas; a single one stands for all.
std::vector<float> Numbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string_view word : Split(text, ", "))
        numbers.push_back(Expect(ParseNumber<float>(word), word, "a number"));
    // For four numbers, "5" becomes 5, 5, 5, 5, while "5,6" is refused below.
    if (numbers.size() == 1)
        numbers.resize(count, float{numbers.front()});
    if (numbers.size() != count)
        throw TemplateError(fmt::format("\"{}\" is not {} numbers", text, count));
    return numbers;
}

}  // namespace

void Action::operator()() const {
    // The handler is only pointed to, so whatever holds it must outlive the action.
    if (target && handler)
        Guard([&] { (*handler)(*target, argument); });
}

void Parse(std::string_view text, Binder&, bool& value) {
    if (text != "true" && text != "false")
        throw TemplateError(fmt::format("\"{}\" is neither true nor false", text));
    value = text == "true";
}

void Parse(std::string_view text, Binder&, int& value) {
    value = Expect(ParseNumber<int>(text), text, "a whole number");
}

void Parse(std::string_view text, Binder&, float& value) {
    value = Expect(ParseNumber<float>(text), text, "a number");
}

void Parse(std::string_view text, Binder&, std::string& value) {
    value = text;
    // Replaces a backslash and an "n", two characters in the file, by one line break.
    for (auto at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at))
        value.replace(at, 2, "\n");
}

void Parse(std::string_view text, Binder&, Vec2& value) {
    const std::vector<float> numbers = Numbers(text, 2);
    value = {numbers[0], numbers[1]};
}

void Parse(std::string_view text, Binder&, Borders& value) {
    const std::vector<float> numbers = Numbers(text, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Parse(std::string_view text, Binder&, Colour& value) {
    value = Expect(Colour::Parse(text), text, "a colour");
}

void Parse(std::string_view text, Binder& binder, Sprite& value) {
    // Null is a valid choice here, so the binder, which throws when it finds nothing, is not
    // asked.
    value = text.empty() || text == "none" ? nullptr : binder.FindSprite(text);
}

std::vector<std::string> ListItems(std::string_view text) {
    std::vector<std::string> items;
    // A single "|" anywhere makes blanks part of the items.
    for (const std::string_view item : Split(text, text.find('|') == std::string_view::npos ? " \n" : "|")) {
        // Each search starts where the one before ended, and a search from `npos` finds nothing,
        // so the check of `close` covers all three. An item without a whole range is taken as it
        // is.
        const auto open = item.find('{');
        const auto dots = item.find("..", open);
        const auto close = item.find('}', dots);
        if (close == std::string_view::npos) {
            items.emplace_back(item);
            continue;
        }
        const std::int64_t first =
            Expect(ParseNumber<int>(item.substr(open + 1, dots - open - 1)), item, "a range");
        const std::int64_t last =
            Expect(ParseNumber<int>(item.substr(dots + 2, close - dots - 2)), item, "a range");
        // "{1..1000}" passes with 1000 items and "{0..1000}" does not. In 64 bits the difference
        // of two ints cannot overflow.
        if (last - first >= kLongestRange)
            throw TemplateError(fmt::format("\"{}\" counts more than {} items", item, kLongestRange));
        // "a{1..3}b" gives "a1b", "a2b", "a3b"; a range that runs backwards gives nothing.
        for (std::int64_t i = first; i <= last; ++i)
            items.push_back(fmt::format("{}{}{}", item.substr(0, open), i, item.substr(close + 1)));
    }
    return items;
}

void ThrowLacksComponent(const Node& node) {
    throw TemplateError(fmt::format("the node \"{}\" lacks the component that the field needs", node.name));
}

FieldSetter<Action> FieldKind<Action>::Compile(std::string_view text, Binder& binder) {
    // An unknown handler throws here, while the template loads, and not when an instance is made.
    return [find = binder.FindHandler(text)](Action& field, InstanceNodes nodes) { field = find(nodes); };
}

Action FieldKind<Action>::Clone(Action action, const CloneMap& copies) {
    // A target inside the copied subtree leads to its copy; one outside it, or none, stays as it
    // was.
    action.target = copies.Of(action.target.Get());
    return action;
}

}  // namespace hearthside
