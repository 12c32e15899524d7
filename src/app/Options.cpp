/*
 * Turns a command line into `Options` and runs a program with them. `Parse` declares the options
 * to the parser, which writes the values into one local `Options`, and then splits the `--set`
 * texts itself. It ends in one of three ways: options to run with, nothing when the question is
 * already answered, or a failure with its reason. `RunProgram` maps these to exit statuses: 2 for
 * a bad command line, otherwise success or failure by how the run went.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace hearthside {
namespace {

constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 8192;
constexpr int kUsageStatus = 2;

const char* NameOf(Options::Program program) {
    return program == Options::Program::Game ? "hearthside" : "playtest";
}

// A number that can't be read counts as 0, which the range check then refuses. "1280x720" splits
// at 4 into 1280 and 720, while "1280" has no "x", so its height is read from an empty text.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
    // Without an "x", `find` gives the largest possible value. Cutting it to the text's length
    // keeps the `substr` below from throwing.
    const std::size_t split = std::min(text.find('x'), text.size());
    const int width = ParseNumber<int>(text.substr(0, split)).value_or(0);
    const int height = ParseNumber<int>(text.substr(std::min(split + 1, text.size()))).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide)
        return std::nullopt;
    return glm::ivec2(width, height);
}

/// An option whose text `parse` turns into `value`, or refuses.
template <class T, class Parser>
void AddParsed(CLI::App& line, const std::string& name, const std::string& form, T& value, Parser parse,
               const std::string& help) {
    // The parser keeps this callback after the call returns, so the name and form are copied.
    // `value` stays a reference and must outlive the parsing.
    const auto read = [=, &value](const std::string& text) {
        const std::optional<T> parsed = parse(text);
        if (!parsed)
            throw CLI::ValidationError(fmt::format("{} takes {}, and can't use \"{}\"", name, form, text));
        value = *parsed;
    };
    line.add_option_function<std::string>(name, read, help)->type_name(form);
}

}  // namespace

Result<std::optional<Options>> Options::Parse(Program program, std::span<const char* const> arguments) {
    Options options;
    std::vector<std::string> settings;
    const auto asPath = [](const std::string& text) { return std::filesystem::path(text); };

    CLI::App line("Hearthside, a match-3 and home-decoration game", NameOf(program));
    line.set_version_flag("--version", "Hearthside " HEARTHSIDE_VERSION);
    AddParsed(line, "--data", "DIR", options.dataFolder, asPath,
              "The folder of the save, preferences and log");
    AddParsed(line, "--app-data", "DIR", options.appDataFolder, asPath,
              "The folder whose Resources/ overlays the content, and where the editor saves");
    AddParsed(line, "--size", "WIDTHxHEIGHT", options.size, ParseSize,
              "The window's size, 1280x720 by default");
    // One text for each `--set`: a list option would otherwise take the arguments after it as
    // well.
    line.add_option("--set", settings, "Overrides a setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    line.add_flag("--dev", options.isDev, "Shows the developer's tools");
    line.add_flag("--editor", options.opensEditor, "Starts in the level editor");
    // The game doesn't know these two options, so giving it one is a usage error.
    if (program == Program::Playtest) {
        AddParsed(line, "--seed", "N", options.seed, ParseNumber<std::uint64_t>, "Decides all chance");
        AddParsed(line, "--now", "YYYY-MM-DDTHH:MM:SS", options.now, DateTime::Parse, "The device's date");
    }

    try {
        // Help and version requests arrive as a `Success` exception. It derives from `Error`, so
        // it must be caught first.
        line.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& answer) {
        line.exit(answer);
        return std::optional<Options>();
    } catch (const CLI::Error& error) {
        return Failure{error.what()};
    }
    for (const std::string& setting : settings) {
        const std::size_t split = setting.find('=');
        // A key is required but a value isn't: "a=" sets an empty text, and "a=b=c" gives `a` the
        // value "b=c".
        if (split == 0 || split == std::string::npos)
            return Failure{fmt::format("--set takes KEY=VALUE, and can't use \"{}\"", setting)};
        options.settings[setting.substr(0, split)] = setting.substr(split + 1);
    }
    return std::optional(options);
}

int RunProgram(Options::Program program, std::span<const char* const> arguments, Result<> (*run)(Options)) {
    const auto options = Options::Parse(program, arguments);
    if (!options) {
        fmt::print(stderr, "{}: {} (try --help)\n", NameOf(program), options.Reason());
        return kUsageStatus;
    }
    // The outer result holds, but there is nothing to run.
    if (!*options)
        return EXIT_SUCCESS;
    Result<> outcome;
    try {
        outcome = run(**options);
    } catch (const std::runtime_error& error) {
        outcome = Failure{error.what()};
    }
    if (!outcome)
        fmt::print(stderr, "{}: {}\n", NameOf(program), outcome.Reason());
    return outcome ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace hearthside
