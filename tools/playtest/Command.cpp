/*
 * Turns a line of text into a call to the handler registered under its first word, and the outcome
 * into JSON. Command constants enter themselves in the shared table as they are constructed;
 * Answer() then splits the line, finds the command, checks the number of arguments and runs the
 * handler. The arguments are views into the line, so it must outlive the call.
 */
#include "playtest/Command.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace hearthside {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kFarthestPixel = 1e6;

}  // namespace

int Arguments::Int(std::size_t index) const {
    const auto number = ParseNumber<int>(m_words.at(index));
    if (!number)
        throw HarnessError("\"{}\" is not a whole number", m_words[index]);
    return *number;
}

double Arguments::Number(std::size_t index, double lowest, double highest) const {
    const auto number = ParseNumber<double>(m_words.at(index));
    if (!number || *number < lowest || *number > highest)
        throw HarnessError("\"{}\" is not a number from {} to {}", m_words[index], lowest, highest);
    return *number;
}

Vec2 Arguments::Point(std::size_t index) const {
    return {Number(index, -kFarthestPixel, kFarthestPixel),
            Number(index + 1, -kFarthestPixel, kFarthestPixel)};
}

Command::Command(std::string_view usage, Handler handler) : m_usage(usage), m_handler(handler) {
    // The key is a view into the usage text, which must live as long as the table; string literals
    // do. Without a blank, find() gives npos and the whole usage is the name.
    Table()[usage.substr(0, usage.find(' '))] = this;
}

Json Command::Answer(Harness& game, std::string_view line) {
    try {
        const std::vector<std::string_view> words = Split(line, kBlanks);
        const auto found = words.empty() ? Table().end() : Table().find(words.front());
        if (found == Table().end())
            throw HarnessError("unknown command \"{}\"", line);
        const Command& command = *found->second;
        const Arguments arguments({words.begin() + 1, words.end()});
        if (!command.Takes(arguments.Count()))
            throw HarnessError("usage: {}", command.m_usage);

        Json answer{{"ok", true}};
        command.m_handler(game, arguments, answer);
        return answer;
    } catch (const std::exception& error) {
        // Members the handler had already added are dropped with the answer.
        return {{"ok", false}, {"error", error.what()}};
    }
}

std::map<std::string_view, const Command*>& Command::Table() {
    // Built on first use, because constants in different files register in no fixed order during
    // start-up.
    static std::map<std::string_view, const Command*> table;
    return table;
}

bool Command::Takes(std::size_t argumentCount) const {
    // Each blank in the usage stands for one argument. "tap PATH|X [Y...]" has 2 named and 1
    // optional, so it takes 1 or more; "wait SECONDS" takes exactly 1.
    const std::size_t named = std::ranges::count(m_usage, ' ');
    const std::size_t optional = std::ranges::count(m_usage, '[');
    const bool takesTheRest = m_usage.find("...") != std::string_view::npos;
    return argumentCount >= named - optional && (argumentCount <= named || takesTheRest);
}

}  // namespace hearthside
