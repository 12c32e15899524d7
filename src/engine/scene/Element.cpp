/*
 * Parses the XML of a template into a tree of elements and writes out its pieces, repeats,
 * conditions and includes until plain elements remain. `ParseElements` copies the tree out of
 * pugixml, `Pieces::Define` keeps the shared pieces, and `Pieces::Expand` runs an `Expansion` over
 * one file, which starts another for each include. An element's attributes are substituted first,
 * then its children are written out, and only then is the piece or file that it names put in its
 * place. Faults travel as exceptions inside an expansion and leave it as a `Failure`.
 */
#include "engine/scene/Element.h"

#include <algorithm>
#include <stdexcept>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace hearthside {
namespace {

// Parsing keeps one level more than this (depths 0 to 64) and drops what lies deeper without a
// word. `ExpandAll` refuses that 65th level, so a template nested too deep is reported when it is
// expanded, not silently cut short.
constexpr int kDeepestNesting = 64;
/// Written out, the largest screen of the game has fewer than a thousand elements. Without a limit, repeats
/// within repeats could ask for more than the memory holds, or for years of work.
constexpr std::int64_t kMostElements = 20'000;

/// Turns offsets into line numbers; it is asked in ascending order.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string_view fileName) : m_text(text), m_fileName(fileName) {}

    // Counts on from where the last call stopped and never goes back, so a smaller offset would
    // get the later line.
    std::string Where(std::ptrdiff_t offset) {
        for (; m_offset < std::min(offset, std::ssize(m_text)); ++m_offset)
            m_line += m_text[m_offset] == '\n';
        return fmt::format("{}:{}", m_fileName, m_line);
    }

private:
    // Only views: the text and the name must outlive the counter.
    std::string_view m_text;
    std::string_view m_fileName;
    std::ptrdiff_t m_offset = 0;
    int m_line = 1;
};

std::vector<Element> ChildrenOf(pugi::xml_node parent, LineCounter& lines, int depth) {
    std::vector<Element> elements;
    for (const pugi::xml_node node : parent.children()) {
        if (node.type() != pugi::node_element || depth > kDeepestNesting)
            continue;
        // The line is asked for before going down into the children, which keeps the offsets
        // ascending.
        Element& element =
            elements.emplace_back(Element{.tag = node.name(), .where = lines.Where(node.offset_debug())});
        for (const pugi::xml_attribute attribute : node.attributes())
            element.attributes.emplace_back(attribute.name(), attribute.value());
        element.children = ChildrenOf(node, lines, depth + 1);
    }
    return elements;
}

}  // namespace

// The pointer holds until the attributes change. Null tells a missing attribute from an empty one,
// which `Get` without a fallback does not.
const std::string* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &std::pair<std::string, std::string>::first);
    return found == attributes.end() ? nullptr : &found->second;
}

std::string Element::Get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value ? *value : std::string(fallback);
}

// The attribute moves to the end of the list. `attribute` must not view a name inside this same
// element, for the old entry is erased before the name is copied.
void Element::Set(std::string_view attribute, std::string value) {
    std::erase_if(attributes, [&](const auto& old) { return old.first == attribute; });
    attributes.emplace_back(attribute, std::move(value));
}

Result<std::vector<Element>> ParseElements(std::string_view xml, std::string_view fileName) {
    LineCounter lines(xml, fileName);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        return Failure{fmt::format("{}: {}", lines.Where(result.offset), result.description())};
    // Names and values are copied into strings, so nothing refers to `document` once it is gone.
    return ChildrenOf(document, lines, 0);
}

/// The writing out of one file.
class Pieces::Expansion {
public:
    /// `written` counts the elements written out so far, in this file and in those that include it.
    Expansion(const Pieces& shared, const std::vector<Element>& file, int depth, std::int64_t& written)
        : m_shared(shared), m_file(file), m_depth(depth), m_written(written) {}

    // The scope is empty, so an included file sees no parameters of its includer. `ExpandAll`
    // passes over `<piece>`s, which may therefore stand beside the root.
    Element Root() {
        std::vector<Element> roots;
        ExpandAll(m_file, {}, roots);
        if (roots.size() != 1)
            throw std::runtime_error(fmt::format("{}: a template has one root", m_file.front().where));
        return std::move(roots.front());
    }

private:
    struct Scope {
        std::map<std::string, std::string, std::less<>> parameters;
        /// What the piece's user enclosed, already written out.
        const std::vector<Element>* children = nullptr;
    };

    /// A "{word}" that names no parameter stays, for it may be a text's own or a range.
    static std::string Substitute(std::string text, const Scope& scope) {
        for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
            const std::string name = text.substr(open + 1, text.find('}', open) - open - 1);
            if (const auto parameter = scope.parameters.find(name); parameter != scope.parameters.end()) {
                text.replace(open, name.size() + 2, parameter->second);
                // Goes on after the inserted value, so braces within a value are not substituted
                // again and cannot loop.
                open += parameter->second.size();
            } else {
                // Steps over the one brace only, so that an inner one is still found: with `count`
                // as 3, "x{1..{count}}" becomes "x{1..3}".
                ++open;
            }
        }
        return text;
    }

    /// A condition is "a==b", "a!=b", or one word, which holds unless it is empty or "false".
    static bool Holds(std::string_view condition) {
        // Both sides are compared as text, blanks included. For "2!=3" the sides differ and the
        // sign is not "==", so false equals false and the condition holds.
        for (const std::string_view sign : {"==", "!="}) {
            if (const auto at = condition.find(sign); at != std::string_view::npos)
                return (condition.substr(0, at) == condition.substr(at + sign.size())) == (sign == "==");
        }
        return !condition.empty() && condition != "false";
    }

    // The file's own pieces come before the shared ones, even for a name used inside a shared
    // piece.
    const Element* FindPiece(const std::string& name) const {
        for (const Element& element : m_file) {
            if (element.tag == "piece" && element.Get("name") == name)
                return &element;
        }
        const auto found = m_shared.m_pieces.find(name);
        return found == m_shared.m_pieces.end() ? nullptr : &found->second;
    }

    void ExpandAll(const std::vector<Element>& elements, const Scope& scope, std::vector<Element>& out) {
        // The depth runs on through pieces and included files, so a piece or file that leads back
        // to itself ends here. An empty list passes, as a leaf at the deepest level has no
        // children to refuse.
        if (++m_depth > kDeepestNesting && !elements.empty())
            throw std::runtime_error(fmt::format("{}: this contains itself", elements.front().where));
        for (const Element& element : elements) {
            if (element.tag != "piece")
                Expand(element, scope, out);
        }
        --m_depth;
    }

    /// Elements written out and the turns of a repeat, which may write nothing, count alike.
    void Count(std::int64_t elements, const std::string& where) {
        m_written += elements;
        // Callers count before they copy, so the limit stops the work before the memory is taken.
        if (m_written > kMostElements)
            throw std::runtime_error(
                fmt::format("{}: this writes out more than {} elements", where, kMostElements));
    }

    static std::int64_t CountElements(const std::vector<Element>& elements) {
        std::int64_t count = std::ssize(elements);
        for (const Element& element : elements)
            count += CountElements(element.children);
        return count;
    }

    void Expand(const Element& source, const Scope& scope, std::vector<Element>& out) {
        // Counted before its condition is known, so an element that an "if" leaves out uses up the
        // allowance too.
        Count(1, source.where);
        Element element{.tag = source.tag, .where = source.where};
        for (const auto& [name, written] : source.attributes) {
            std::string value = Substitute(written, scope);
            if (name == "if" && !Holds(value))
                return;
            // A parameter that was left empty leaves its attribute out.
            if (name != "if" && (!value.empty() || written.empty()))
                element.attributes.emplace_back(name, std::move(value));
        }
        // Must come before the children are written out, since they need the counter of each turn;
        // `Repeat` gets them as they stand in the source.
        if (element.tag == "repeat")
            return Repeat(element, source.children, scope, out);
        if (element.tag == "children") {
            if (scope.children) {
                // These were counted when they were first written out, but each `<children>` makes
                // another copy of them.
                Count(CountElements(*scope.children), element.where);
                out.insert(out.end(), scope.children->begin(), scope.children->end());
            }
            return;
        }
        // The enclosed elements are written out in the scope of the user, so they see the
        // parameters around them and not those of the piece that takes them in.
        ExpandAll(source.children, scope, element.children);
        if (element.tag == "include")
            out.push_back(Include(element));
        else if (const Element* piece = FindPiece(element.tag))
            out.push_back(Use(*piece, element));
        else
            out.push_back(std::move(element));
    }

    // `scope` is a copy, so the counter is unknown after the repeat and hides an outer parameter
    // of the same name only inside it.
    void Repeat(const Element& repeat, const std::vector<Element>& body, Scope scope,
                std::vector<Element>& out) {
        // A missing or unreadable number is 0, and a count below 1 gives no turns. From 2 with a
        // count of 3 runs 2, 3, 4. The sum is made in 64 bits, so two large ints cannot overflow
        // it.
        const std::int64_t first = ParseNumber<int>(repeat.Get("from")).value_or(0);
        const std::int64_t count = ParseNumber<int>(repeat.Get("count")).value_or(0);
        for (std::int64_t i = first; i < first + count; ++i) {
            Count(1, repeat.where);
            scope.parameters[repeat.Get("as", "i")] = std::to_string(i);
            ExpandAll(body, scope, out);
        }
    }

    Element Use(const Element& piece, const Element& use) {
        Scope scope{.children = &use.children};
        for (const auto& [name, fallback] : piece.attributes) {
            // Parameters are filled in the order of the piece's attributes, so a fallback can use
            // an earlier one: with w="10" h="{w}", a use that says w="20" gets h as "20" too.
            if (name != "name")
                scope.parameters[name] = use.Get(name, Substitute(fallback, scope));
        }
        std::vector<Element> roots;
        ExpandAll(piece.children, scope, roots);
        if (roots.size() != 1)
            throw std::runtime_error(fmt::format("{}: a piece has one root", piece.where));
        Element& root = roots.front();
        Override(root, use, [&](const std::string& name) { return scope.parameters.contains(name); });
        // Without a `<children>` anywhere in the piece as written, the enclosed elements go to the
        // end of its root.
        if (!TakesChildren(piece)) {
            Count(CountElements(use.children), use.where);
            root.children.insert(root.children.end(), use.children.begin(), use.children.end());
        }
        return std::move(root);
    }

    Element Include(const Element& include) {
        const std::string path = include.Get("path");
        const auto file = m_shared.m_includer(path);
        if (!file)
            throw std::runtime_error(fmt::format("{}: {}", include.where, file.Reason()));
        // Takes over the depth by value and the count by reference, so the limits hold for the
        // whole nest of files.
        Element root = Expansion(m_shared, *file, m_depth, m_written).Root();
        Override(root, include, [](const std::string& name) { return name == "path"; });
        Count(CountElements(include.children), include.where);
        root.children.insert(root.children.end(), include.children.begin(), include.children.end());
        return root;
    }

    /// What the user of a piece says beyond its parameters goes to the piece's root.
    template <class IsParameter>
    static void Override(Element& root, const Element& use, IsParameter isParameter) {
        // Later messages about this root point to the place of use.
        root.where = use.where;
        for (const auto& [name, value] : use.attributes) {
            // Scripts add up while other attributes are replaced: "A" used on a root with "B"
            // gives "A B".
            if (!isParameter(name))
                root.Set(name, name == "script" ? value + " " + root.Get(name) : value);
        }
    }

    static bool TakesChildren(const Element& element) {
        return element.tag == "children" || std::ranges::any_of(element.children, TakesChildren);
    }

    const Pieces& m_shared;
    const std::vector<Element>& m_file;
    int m_depth;
    std::int64_t& m_written;
};

void Pieces::Define(const std::vector<Element>& elements) {
    for (const Element& element : elements) {
        // The first definition stays; a later one is reported and dropped.
        if (element.tag == "piece" && !m_pieces.try_emplace(element.Get("name"), element).second)
            ReportProblem("{}: the piece \"{}\" is defined twice", element.where, element.Get("name"));
    }
}

Result<Element> Pieces::Expand(const std::vector<Element>& file) const {
    try {
        // Each call has an allowance of its own.
        std::int64_t written = 0;
        return Expansion(*this, file, 0, written).Root();
    } catch (const std::runtime_error& error) {
        return Failure{error.what()};
    }
}

}  // namespace hearthside
