#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace hearthside {

/// An element of a template file, which remembers where it was written.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    /// "file:line".
    std::string where;

    const std::string* Find(std::string_view attribute) const;
    std::string Get(std::string_view attribute, std::string_view fallback = {}) const;
    void Set(std::string_view attribute, std::string value);
};

/// The top-level elements of an XML file.
Result<std::vector<Element>> ParseElements(std::string_view xml, std::string_view fileName);

/// The shared pieces that templates are built from, by name. docs/templates.md describes them.
class Pieces {
public:
    /// Reads the top-level elements of the template at a resource path.
    using Includer = std::function<Result<std::vector<Element>>(const std::string& path)>;

    explicit Pieces(Includer includer) : m_includer(std::move(includer)) {}

    /// Takes the `<piece>`s among `elements`.
    void Define(const std::vector<Element>& elements);
    /// The root of a file, with pieces, repeats and includes written out. The file's own pieces count too.
    Result<Element> Expand(const std::vector<Element>& file) const;

private:
    class Expansion;

    std::map<std::string, Element, std::less<>> m_pieces;
    Includer m_includer;
};

}  // namespace hearthside
