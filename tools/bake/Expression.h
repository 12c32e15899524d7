#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

/// A fault in a source file. The bake reports it and goes on with the other files.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The variables that an expression can see: its own, then those of the enclosing scopes.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> values;

    const std::string* Find(std::string_view name) const;
};

/// Defines a gradient for the picture being built, and returns the paint that refers to it.
using DefinePaint = std::function<std::string(std::string_view element, const std::string& body)>;

/// Replaces every `{expression}` in `text` by its value. docs/content.md lists the functions.
std::string Substitute(std::string_view text, const Scope& scope, const DefinePaint& definePaint = {});

/// Reads a whole text as a number.
double ToNumber(std::string_view text);

}  // namespace bake
