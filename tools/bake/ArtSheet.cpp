/*
 * Expands sheets of SVG with variables, reusable parts and repeats into a self-contained plain SVG
 * for each picture. Load reads a file, indexes its parts and shared definitions by id and
 * evaluates its top-level variables; Pictures then walks the loaded files with an Expander. The
 * walk appends text to an output string, while the paints and shared definitions it needs gather
 * in a second string that Finish puts into the picture's defs. Lookups and variables fall back to
 * an optional library sheet, which has to outlive this one.
 */
#include "bake/ArtSheet.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr double kDefaultDensity = 1.5;
constexpr double kThumbnailSize = 120;
constexpr int kDeepestNesting = 40;

/// A fault that already names its place.
struct PlacedError : SourceError {
    using SourceError::SourceError;
};

std::vector<double> Numbers(std::string text, std::size_t count) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::vector<double> numbers;
    for (std::string word; words >> word;)
        numbers.push_back(ToNumber(word));
    if (numbers.size() != count)
        throw SourceError(fmt::format("\"{}\" should hold {} numbers", text, count));
    return numbers;
}

// The search goes on behind the inserted text, so a replacement that contains the original, as the
// escape for an ampersand does, cannot loop forever.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The ampersand goes first, or it would escape the ampersands that the other two replacements
// bring in. Escaped quotes also keep text content from looking like an id attribute to Collect.
std::string Escaped(std::string text) {
    ReplaceAll(text, "&", "&amp;");
    ReplaceAll(text, "<", "&lt;");
    ReplaceAll(text, "\"", "&quot;");
    return text;
}

/// Adds to `found` every word that stands between `before` and the character `after`.
void Collect(const std::string& text, std::string_view before, char after, std::set<std::string>& found) {
    for (auto at = text.find(before); at != std::string::npos; at = text.find(before, at)) {
        at += before.size();
        found.insert(text.substr(at, text.find(after, at) - at));
    }
}

/// Gives the ids that `svg` defines a suffix, so that a part can be drawn twice in one picture.
void MakeIdsUnique(std::string& svg, int instance) {
    // The text search relies on Copy writing an attribute as a space, the name and a value in
    // double quotes. Ids that are used but not defined in this text, such as shared filters and
    // paints, keep their names.
    std::set<std::string> ids;
    Collect(svg, " id=\"", '"', ids);
    for (const std::string& id : ids) {
        const std::string unique = fmt::format("{}-{}", id, instance);
        ReplaceAll(svg, " id=\"" + id + '"', " id=\"" + unique + '"');
        ReplaceAll(svg, "url(#" + id + ')', "url(#" + unique + ')');
        ReplaceAll(svg, "href=\"#" + id + '"', "href=\"#" + unique + '"');
    }
}

}  // namespace

/// Walks a sheet and writes out the plain SVG of each picture in it.
class ArtSheet::Expander {
public:
    explicit Expander(const ArtSheet& sheet) : m_sheet(sheet) {}

    std::vector<Picture> Run() {
        for (const auto& source : m_sheet.m_sources) {
            // What is drawn outside a picture lands here and is dropped; AddPicture gathers the
            // pictures themselves.
            std::string outsidePictures;
            Children({&m_sheet, source.get(), source->Root()}, m_sheet.m_variables, nullptr, outsidePictures);
        }
        return std::move(m_pictures);
    }

private:
    /// The `<draw>` that is being expanded, for the part's `<children/>`.
    struct Caller {
        Element draw;
        const Scope& scope;
        // The draw around this one, for content that holds a children tag of its own.
        const Caller* outer;
    };

    // Moves a paint written inside a value to the picture's definitions and leaves a reference to
    // it. The first body becomes paint0, the next new one paint1, and an identical body reuses the
    // id it already has.
    std::string Value(std::string_view text, const Scope& scope) {
        return Substitute(text, scope, [this](std::string_view element, const std::string& body) {
            const std::string id = fmt::format("paint{}", m_paints.size());
            const auto [paint, isNew] = m_paints.try_emplace(body, id);
            if (isNew)
                m_definitions += fmt::format("<{0} id=\"{1}\" {2}</{0}>", element, id, body);
            return fmt::format("url(#{})", paint->second);
        });
    }

    std::string Attribute(pugi::xml_node node, const char* name, const Scope& scope,
                          const char* fallback = "") {
        return Value(node.attribute(name).as_string(fallback), scope);
    }

    void Children(const Element& parent, const Scope& outer, const Caller* caller, std::string& out) {
        // A let is seen by the siblings after it and by what they contain, and is gone when the
        // parent ends.
        Scope scope{&outer, {}};
        for (const pugi::xml_node child : parent.node.children()) {
            try {
                Expand({parent.sheet, parent.source, child}, scope, caller, out);
            } catch (const PlacedError&) {
                // Already names the innermost element; placing it again would pile the positions
                // of the outer ones in front.
                throw;
            } catch (const SourceError& error) {
                throw PlacedError(fmt::format("{}: {}", parent.source->Where(child), error.what()));
            }
        }
    }

    // A children tag expands the content of the draw in the scope where that content was written,
    // and with the caller that was in force there. A name in it therefore means what it means at
    // the draw, not inside the part.
    void Expand(const Element& element, Scope& scope, const Caller* caller, std::string& out) {
        const pugi::xml_node node = element.node;
        const std::string_view tag = node.name();
        // Parts and root-level defs were indexed by Load and are brought in on demand; a defs
        // deeper down is copied where it stands.
        const bool isDeclaration =
            tag == "part" || (tag == "defs" && node.parent() == element.source->Root());
        if (node.type() == pugi::node_pcdata)
            out += Escaped(Value(node.value(), scope));
        else if (isDeclaration || Attribute(node, "if", scope, "1") == "0")
            return;
        else if (tag == "let")
            Assign(node, scope);
        else if (tag == "repeat")
            Repeat(element, scope, caller, out);
        else if (tag == "draw")
            Draw(element, scope, caller, out);
        else if (tag == "children" && caller)
            Children(caller->draw, caller->scope, caller->outer, out);
        else if (tag == "picture")
            AddPicture(element, scope, caller);
        else
            Copy(element, scope, caller, out);
    }

    void Assign(pugi::xml_node let, Scope& scope) {
        // Set in the order written, so an attribute can use an earlier one of the same let.
        for (const pugi::xml_attribute attribute : let.attributes())
            scope.values[attribute.name()] = Value(attribute.value(), scope);
    }

    // The bounds are rounded to whole numbers and worked out once, in the outer scope: from 1 with
    // count 3 gives 1, 2, 3. Each round has its own scope, so a let inside it does not carry over.
    // A count of 0 or less draws nothing.
    void Repeat(const Element& repeat, const Scope& outer, const Caller* caller, std::string& out) {
        const auto first = std::lround(ToNumber(Attribute(repeat.node, "from", outer, "0")));
        const auto count = std::lround(ToNumber(Attribute(repeat.node, "count", outer)));
        for (auto i = first; i < first + count; ++i)
            Children(repeat, {&outer, {{repeat.node.attribute("as").as_string("i"), std::to_string(i)}}},
                     caller, out);
    }

    void Draw(const Element& draw, const Scope& outer, const Caller* caller, std::string& out) {
        const std::string id = Attribute(draw.node, "part", outer);
        const Element* part = m_sheet.Find(&ArtSheet::m_parts, id);
        if (!part)
            throw SourceError(fmt::format("unknown part \"{}\"", id));
        // A part may draw itself under an if that ends it; the limit of 40 open draws stops
        // endless nesting before the stack runs out.
        if (++m_depth > kDeepestNesting)
            throw SourceError(fmt::format("the part \"{}\" draws itself", id));

        // The part sees its parameters and its own sheet's variables, not the scope of the draw. A
        // given value is worked out at the draw, but a default is worked out here, so it can use
        // parameters declared before it.
        Scope parameters{&part->sheet->m_variables, {}};
        for (const pugi::xml_attribute declared : part->node.attributes()) {
            const pugi::xml_attribute given = draw.node.attribute(declared.name());
            parameters.values[declared.name()] =
                given ? Value(given.value(), outer) : Value(declared.value(), parameters);
        }
        std::string body;
        const Caller self{draw, outer, caller};
        Children(*part, parameters, &self, body);
        // Numbered after the children, so inner parts come first: an id "shade" becomes "shade-1"
        // in the inner part and "shade-1-2" once the part around it is done.
        MakeIdsUnique(body, ++m_instances);
        out += fmt::format("<g{}>{}</g>", GroupAttributes(draw.node, part->node, outer), body);
        --m_depth;
    }

    /// What a `<draw>` says beyond its part's parameters goes to the group around the part.
    std::string GroupAttributes(pugi::xml_node draw, pugi::xml_node part, const Scope& scope) {
        static const std::set<std::string_view> kPassedOn{"opacity", "filter", "clip-path", "mask"};
        static const std::set<std::string_view> kOwn{"part", "if", "at", "turn", "zoom", "transform"};
        // SVG applies this list from right to left: the draw's own transform, then zoom, turn and
        // at. The fallback scale(1) changes nothing.
        std::string attributes =
            fmt::format(" transform=\"translate({}) rotate({}) scale({}) {}\"",
                        Attribute(draw, "at", scope, "0"), Attribute(draw, "turn", scope, "0"),
                        Attribute(draw, "zoom", scope, "1"), Attribute(draw, "transform", scope, "scale(1)"));
        for (const pugi::xml_attribute attribute : draw.attributes()) {
            // A name that the part declares has already served as a parameter. Any other must be a
            // known group attribute, so a misspelt parameter is an error.
            if (kOwn.contains(attribute.name()) || part.attribute(attribute.name()))
                continue;
            if (!kPassedOn.contains(attribute.name()))
                throw SourceError(fmt::format("the part has no parameter \"{}\"", attribute.name()));
            attributes += fmt::format(" {}=\"{}\"", attribute.name(), Value(attribute.value(), scope));
        }
        return attributes;
    }

    void Copy(const Element& element, const Scope& scope, const Caller* caller, std::string& out) {
        out += fmt::format("<{}", element.node.name());
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            if (std::string_view(attribute.name()) != "if")
                out += fmt::format(" {}=\"{}\"", attribute.name(), Escaped(Value(attribute.value(), scope)));
        }
        out += '>';
        Children(element, scope, caller, out);
        out += fmt::format("</{}>", element.node.name());
    }

    /// Brings in the shared filters, gradients and shapes that the picture refers to.
    void AddSharedDefinitions(const std::string& body) {
        // A definition can refer to another, so the search repeats until a round adds nothing. If
        // the body uses "shadow" and that uses "glow", the first round adds "shadow", the second
        // "glow", and the third ends the loop. Definitions that refer to each other end it too,
        // since by then both are defined.
        for (bool added = true; added;) {
            added = false;
            const std::string all = m_definitions + body;
            std::set<std::string> defined;
            std::set<std::string> used;
            Collect(all, " id=\"", '"', defined);
            Collect(all, "url(#", ')', used);
            Collect(all, "href=\"#", '"', used);
            for (const std::string& id : used) {
                if (defined.contains(id))
                    continue;
                const Element* definition = m_sheet.Find(&ArtSheet::m_definitions, id);
                if (!definition)
                    throw SourceError(fmt::format("nothing has the id \"{}\"", id));
                // Built apart from m_definitions, because Copy may append a paint there while this
                // element is half written. The values come from the sheet that holds the
                // definition, not from the picture's scope.
                std::string svg;
                Copy(*definition, definition->sheet->m_variables, nullptr, svg);
                m_definitions += svg;
                added = true;
            }
        }
    }

    void AddPicture(const Element& element, const Scope& scope, const Caller* caller) {
        const pugi::xml_node node = element.node;
        // A picture must stand alone, so paints, definitions and id numbers start afresh.
        m_paints.clear();
        m_definitions.clear();
        m_instances = 0;
        std::string body;
        Children(element, scope, caller, body);
        AddSharedDefinitions(body);

        const bool hasView = node.attribute("view");
        std::vector<double> view = Numbers(Attribute(node, "view", scope, "0 0 0 0"), 4);
        // A view without a size also gives the size. A size without a view puts the origin in the
        // middle: 100 by 60 gives the view -50 -30 100 60. With both, the view is stretched to the
        // size.
        const std::vector<double> size = hasView && !node.attribute("size")
                                             ? std::vector{view[2], view[3]}
                                             : Numbers(Attribute(node, "size", scope), 2);
        if (!hasView)
            view = {-size[0] / 2, -size[1] / 2, size[0], size[1]};
        const double density =
            node.attribute("density") ? ToNumber(Attribute(node, "density", scope)) : kDefaultDensity;

        Picture picture{Attribute(node, "name", scope), size[0], size[1], {}, {}};
        std::ranges::copy(Numbers(Attribute(node, "slice", scope, "0 0 0 0"), 4), picture.slice.begin());
        Finish(picture, view, density, body);

        if (const std::string region = Attribute(node, "thumb", scope); !region.empty()) {
            if (region != "all")
                view = Numbers(region, 4);
            // The longer side becomes 120: a region of 240 by 120 has a fit of 0.5 and gives 120
            // by 60, drawn at density 1.5 as 180 by 90 pixels.
            const double fit = kThumbnailSize / std::max(view[2], view[3]);
            Finish({picture.name + "_small", std::round(view[2] * fit), std::round(view[3] * fit), {}, {}},
                   view, kDefaultDensity, body);
        }
    }

    void Finish(Picture picture, const std::vector<double>& view, double density, const std::string& body) {
        picture.svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" )"
                        R"(preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round" )"
                        R"(font-family="Quicksand" font-weight="bold"><defs>{}</defs>{}</svg>)",
                        std::ceil(picture.width * density), std::ceil(picture.height * density),
                        fmt::join(view, " "), m_definitions, body);
        m_pictures.push_back(std::move(picture));
    }

    const ArtSheet& m_sheet;
    std::vector<Picture> m_pictures;
    std::map<std::string, std::string> m_paints;
    std::string m_definitions;
    int m_instances = 0;
    int m_depth = 0;
};

ArtSheet::ArtSheet(const ArtSheet* library)
    : m_library(library), m_variables{library ? &library->m_variables : nullptr, {}} {}

void ArtSheet::Load(const fs::path& file) {
    // Held by pointer so that the source stays put when the list grows, because the indexed
    // elements point at it.
    const Source& source = *m_sources.emplace_back(std::make_unique<Source>(file));
    const auto declare = [&](Index& index, pugi::xml_node node) {
        // An id may be defined once among the files of a sheet. The library is not checked here,
        // so a sheet can define one of its ids again, and Find then prefers the sheet's own.
        const auto [entry, isNew] =
            index.try_emplace(node.attribute("id").value(), Element{this, &source, node});
        if (!isNew) {
            throw SourceError(fmt::format("{}: \"{}\" is already defined at {}", source.Where(node),
                                          entry->first, entry->second.source->Where(entry->second.node)));
        }
    };
    for (const pugi::xml_node part : source.Root().children("part"))
        declare(m_parts, part);
    for (const pugi::xml_node definitions : source.Root().children("defs")) {
        for (const pugi::xml_node definition : definitions.children())
            declare(m_definitions, definition);
    }
    // Worked out in order, so a value can use earlier lets and those of the library.
    for (const pugi::xml_node let : source.Root().children("let")) {
        for (const pugi::xml_attribute attribute : let.attributes())
            m_variables.values[attribute.name()] = Substitute(attribute.value(), m_variables);
    }
}

std::vector<Picture> ArtSheet::Pictures() const {
    return Expander(*this).Run();
}

const ArtSheet::Element* ArtSheet::Find(Index ArtSheet::*index, std::string_view id) const {
    if (const auto found = (this->*index).find(id); found != (this->*index).end())
        return &found->second;
    return m_library ? m_library->Find(index, id) : nullptr;
}

}  // namespace bake
