/*
 * Replaces the braced expressions in a text by their values, computing each while reading it.
 * Substitute cuts out an expression and gives it to an Evaluator, whose methods call each other
 * from the loosest operators down to single terms and eat the text from the front. Values travel
 * between them as text: arithmetic reads them with ToNumber and writes them back with FromNumber.
 * Faults are thrown as SourceError.
 */
#include "bake/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <fmt/format.h>

#include "bake/Paint.h"

namespace bake {
namespace {

using Arguments = std::vector<std::string>;

// Rounds to five decimals, so 0.1 + 0.2 gives "0.3". Adding 0.0 turns a negative zero into a plain
// one, which matters because Logic takes only the exact text "0" as false.
std::string FromNumber(double value) {
    return fmt::format("{}", std::round(value * 1e5) / 1e5 + 0.0);
}

/// The same scatter on every machine, so that a picture never changes between bakes.
double Scatter(double seed) {
    // Seeds are told apart to a thousandth: 1.5 becomes 1500. The unsigned steps that follow wrap
    // around on overflow by definition.
    auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15ULL;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebULL;
    // Gives a value from 0 to 0.9999.
    return static_cast<double>((bits ^ (bits >> 31)) % 10000) / 10000;
}

std::string Call(std::string_view name, const Arguments& arguments, const DefinePaint& definePaint) {
    const auto text = [&](std::size_t index) -> const std::string& {
        if (index >= arguments.size())
            throw SourceError(fmt::format("too few arguments for {}()", name));
        return arguments[index];
    };
    const auto number = [&](std::size_t index) { return ToNumber(text(index)); };
    constexpr double kDegree = std::numbers::pi / 180;

    // Only the function that is found runs, so number(1) is never asked of one that takes a single
    // argument.
    const std::map<std::string_view, std::function<double()>> numeric{
        {"sin", [&] { return std::sin(number(0) * kDegree); }},
        {"cos", [&] { return std::cos(number(0) * kDegree); }},
        {"abs", [&] { return std::abs(number(0)); }},
        {"floor", [&] { return std::floor(number(0)); }},
        {"pow", [&] { return std::pow(number(0), number(1)); }},
        {"min", [&] { return std::min(number(0), number(1)); }},
        {"max", [&] { return std::max(number(0), number(1)); }},
        {"rand", [&] { return Scatter(number(0)); }},
    };
    if (const auto function = numeric.find(name); function != numeric.end())
        return FromNumber(function->second());
    // The first argument chooses among the others and wraps around: pick(4, 'a', 'b', 'c') takes 4
    // % 3 = 1, which is 'b'.
    if (name == "pick" && arguments.size() > 1)
        return text(1 + static_cast<std::size_t>(std::abs(number(0))) % (arguments.size() - 1));
    if (name == "light")
        return Lighten(text(0), number(1));
    if (name == "dark")
        return Darken(text(0), number(1));
    if (name == "edge")
        return Darken(text(0), 0.48);
    if (name == "mix")
        return Mix(text(0), text(1), number(2));
    // Without a definePaint there is nowhere to put a gradient, so its name then counts as
    // unknown.
    if (const auto gradient = MakeGradient(name, arguments); gradient && definePaint)
        return definePaint(gradient->element, gradient->body);
    throw SourceError(fmt::format("unknown function {}()", name));
}

/// A recursive-descent reader that evaluates as it goes. Every value is a text.
class Evaluator {
public:
    Evaluator(std::string_view source, const Scope& scope, const DefinePaint& definePaint)
        : m_rest(source), m_scope(scope), m_definePaint(definePaint) {}

    std::string Whole() {
        std::string value = Logic();
        SkipBlanks();
        if (!m_rest.empty())
            throw SourceError(fmt::format("unexpected \"{}\" in an expression", m_rest));
        return value;
    }

private:
    // "and" and "or" bind equally, from left to right: "1 or 0 and 0" is 0. A comparison without
    // either passes through unchanged, whatever its text.
    std::string Logic() {
        std::string left = Comparison();
        while (true) {
            const bool both = Accept("and ");
            if (!both && !Accept("or "))
                return left;
            const bool a = left != "0";
            // Evaluated even when the left side already decides, because reading the operand is
            // what moves past it.
            const bool b = Comparison() != "0";
            left = FromNumber(both ? a && b : a || b);
        }
    }

    // Equality compares texts, so '1.0' == 1 is false, while the orderings compare numbers.
    std::string Comparison() {
        const std::string left = Sum();
        if (Accept("=="))
            return FromNumber(left == Sum());
        if (Accept("!="))
            return FromNumber(left != Sum());
        // Has to be tried before ">", which would match too and leave the "=" behind.
        if (Accept(">="))
            return FromNumber(ToNumber(left) >= ToNumber(Sum()));
        if (Accept(">"))
            return FromNumber(ToNumber(left) > ToNumber(Sum()));
        return left;
    }

    std::string Sum() {
        std::string left = Product();
        while (true) {
            if (Accept("+"))
                left = FromNumber(ToNumber(left) + ToNumber(Product()));
            else if (Accept("-"))
                left = FromNumber(ToNumber(left) - ToNumber(Product()));
            else
                return left;
        }
    }

    // Each step is rounded, so 1 / 3 * 3 is 0.33333 * 3 = 0.99999. The remainder takes the sign of
    // the left side: -7 % 3 is -1.
    std::string Product() {
        std::string left = Term();
        while (true) {
            if (Accept("*"))
                left = FromNumber(ToNumber(left) * ToNumber(Term()));
            else if (Accept("/"))
                left = FromNumber(ToNumber(left) / ToNumber(Term()));
            else if (Accept("%"))
                left = FromNumber(std::fmod(ToNumber(left), ToNumber(Term())));
            else
                return left;
        }
    }

    std::string Term() {
        if (Accept("-"))
            return FromNumber(-ToNumber(Term()));
        if (Accept("(")) {
            std::string value = Logic();
            Expect(")");
            return value;
        }
        if (Accept("'")) {
            std::string literal = TakeWhile([](char c) { return c != '\''; });
            Expect("'");
            return literal;
        }
        // The failed Accept calls above have already skipped the blanks. A "#" belongs to a word
        // so that a colour needs no quotes.
        const std::string word =
            TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        if (word.empty())
            throw SourceError(fmt::format("a value is missing before \"{}\"", m_rest));
        if (word[0] == '#')
            return word;
        if (!std::isalpha(static_cast<unsigned char>(word[0])))
            return FromNumber(ToNumber(word));
        // A word before "(" is a call, even if a variable has the same name.
        if (Accept("("))
            return Call(word, ArgumentList(), m_definePaint);
        if (const std::string* value = m_scope.Find(word))
            return *value;
        throw SourceError(fmt::format("unknown variable \"{}\"", word));
    }

    // Reads at least one argument, so "()" fails in Term as a missing value.
    Arguments ArgumentList() {
        Arguments arguments;
        do {
            arguments.push_back(Logic());
        } while (Accept(","));
        Expect(")");
        return arguments;
    }

    template <class Predicate>
    std::string TakeWhile(Predicate belongs) {
        std::string taken(m_rest.begin(), std::ranges::find_if_not(m_rest, belongs));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    void SkipBlanks() {
        TakeWhile([](unsigned char c) { return std::isspace(c); });
    }

    // Skips leading blanks even when the token doesn't match.
    bool Accept(std::string_view token) {
        SkipBlanks();
        if (!m_rest.starts_with(token))
            return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token))
            throw SourceError(fmt::format("\"{}\" is missing in an expression", token));
    }

    // What is still unread; a view, so the source text has to outlive the evaluator.
    std::string_view m_rest;
    const Scope& m_scope;
    const DefinePaint& m_definePaint;
};

}  // namespace

// An inner value hides an outer one of the same name. The result points into the scope's map, and
// is null if no scope has the name.
const std::string* Scope::Find(std::string_view name) const {
    if (const auto found = values.find(name); found != values.end())
        return &found->second;
    return outer ? outer->Find(name) : nullptr;
}

std::string Substitute(std::string_view text, const Scope& scope, const DefinePaint& definePaint) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first "}" ends the expression, even inside quotes. A value is appended without being
        // searched for braces again.
        const auto close = text.find('}', open);
        if (close == std::string_view::npos)
            throw SourceError(fmt::format("\"}}\" is missing in \"{}\"", text));
        result += text.substr(0, open);
        result += Evaluator(text.substr(open + 1, close - open - 1), scope, definePaint).Whole();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// The number has to fill the text: "5px", " 5" and an empty text all throw. The locale has no
// influence on from_chars.
double ToNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw SourceError(fmt::format("\"{}\" is not a number", text));
    return value;
}

}  // namespace bake
