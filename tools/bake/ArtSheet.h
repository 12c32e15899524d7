#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "bake/Expression.h"
#include "bake/Source.h"

namespace bake {

/// One picture of a sheet, expanded to plain SVG.
struct Picture {
    std::string name;
    /// In canvas units.
    double width = 0;
    double height = 0;
    /// The nine-slice borders: left, top, right, bottom.
    std::array<double, 4> slice{};
    std::string svg;
};

/// A drawing source: SVG with parts, parameters, repeats and expressions (see docs/content.md).
/// A sheet also sees the colours, parts and definitions of the library that it was given.
class ArtSheet {
public:
    explicit ArtSheet(const ArtSheet* library = nullptr);
    ArtSheet(const ArtSheet&) = delete;

    void Load(const fs::path& file);
    std::vector<Picture> Pictures() const;

private:
    class Expander;

    struct Element {
        const ArtSheet* sheet;
        const Source* source;
        pugi::xml_node node;
    };
    using Index = std::map<std::string, Element, std::less<>>;

    const Element* Find(Index ArtSheet::*index, std::string_view id) const;

    const ArtSheet* m_library;
    std::vector<std::unique_ptr<Source>> m_sources;
    Scope m_variables;
    Index m_parts;
    Index m_definitions;
};

}  // namespace bake
