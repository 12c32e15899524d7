#pragma once

#include <nlohmann/json.hpp>

#include "engine/records/Json.h"
#include "playtest/Harness.h"

namespace hearthside {

/// The words after a command's name. A reader throws a `HarnessError` for one that it can't use.
class Arguments {
public:
    explicit Arguments(std::vector<std::string_view> words) : m_words(std::move(words)) {}

    std::size_t Count() const { return m_words.size(); }
    std::string Word(std::size_t index) const { return std::string(m_words.at(index)); }
    /// The line from that word to its last, with the blanks between them.
    std::string From(std::size_t index) const { return {m_words.at(index).begin(), m_words.back().end()}; }
    int Int(std::size_t index) const;
    double Number(std::size_t index, double lowest, double highest) const;
    /// Two numbers.
    Vec2 Point(std::size_t index) const;

private:
    std::vector<std::string_view> m_words;
};

/// One command of the line protocol. A constant in any file of this folder adds it to the table:
///
///     const Command kWait("wait SECONDS", [](Harness& game, const Arguments& arguments, Json& answer)
///     {...});
///
/// The usage gives the number of arguments: "[WORD]" may be left out, and "WORD..." takes the rest of
/// the line. The handler adds members to `answer`, or throws.
class Command {
public:
    using Handler = void (*)(Harness& game, const Arguments& arguments, Json& answer);

    Command(std::string_view usage, Handler handler);

    /// Carries out a line: `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
    static Json Answer(Harness& game, std::string_view line);

private:
    static std::map<std::string_view, const Command*>& Table();
    bool Takes(std::size_t argumentCount) const;

    std::string_view m_usage;
    Handler m_handler;
};

}  // namespace hearthside
