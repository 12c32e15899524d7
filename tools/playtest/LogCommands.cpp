// The commands that write to the log console.

#include "framework/core/DebugMgr.h"
#include "playtest/Command.h"

namespace hearthside {
namespace {

// The kind must match exactly; another word throws and writes nothing.
void WriteLine(std::string_view kind, std::string_view text) {
    if (kind == "log")
        DebugMgr::Log(text);
    else if (kind == "warning")
        DebugMgr::LogWarning(text);
    else if (kind == "error")
        DebugMgr::LogError(text);
    else if (kind == "exception")
        DebugMgr::LogException(text);
    else
        throw HarnessError("a line is a log, warning, error or exception, and {} is none of them", kind);
}

// The first word is the kind, and all that follows it is the text.
const Command kLog("log KIND TEXT...", [](Harness&, const Arguments& arguments, Json&) {
    WriteLine(arguments.Word(0), arguments.From(1));
});

/// Many lines of every kind in turn, numbered.
const Command kLogs("logs N", [](Harness&, const Arguments& arguments, Json&) {
    // The order here is the order of the lines: with N = 6 they are a log, a warning, an error, an
    // exception, a log and a warning. An N of zero or less writes none.
    static constexpr std::array<std::string_view, 4> kKinds{"log", "warning", "error", "exception"};
    const int count = arguments.Int(0);
    for (int i = 0; i < count; ++i)
        WriteLine(kKinds[static_cast<std::size_t>(i) % kKinds.size()],
                  fmt::format("line {} of {}", i + 1, count));
});

}  // namespace
}  // namespace hearthside
