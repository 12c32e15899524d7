/*
 * Sends each message two ways: plain to the log at its level, and decorated with a time and a kind
 * to the listeners of `DEBUG_ADD_LOG`. Exceptions share the level of errors and differ in the
 * prefix.
 */
#include "framework/core/DebugMgr.h"

#include "engine/Application.h"
#include "framework/core/EventMgr.h"

namespace hearthside::DebugMgr {
namespace {

// The message goes in as an argument, not as part of the format, so braces in it stay as they are.
void Write(LogLevel level, std::string_view consoleFormat, std::string_view message) {
    WriteLog(level, message);
    Raise(EventType::DEBUG_ADD_LOG, fmt::format(fmt::runtime(consoleFormat), Now().Text(), message));
}

}  // namespace

void Log(std::string_view message) {
    Write(LogLevel::Information, "[Log]{0}\n{1}", message);
}

void LogWarning(std::string_view message) {
    Write(LogLevel::Warning, "<color=yellow>[Warning]{0}\n{1}</color>", message);
}

void LogError(std::string_view message) {
    Write(LogLevel::Error, "<color=red>[Error]{0}\n{1}</color>", message);
}

void LogException(std::string_view message) {
    Write(LogLevel::Error, "<color=red>[Exception]{0}\n{1}</color>", message);
}

}  // namespace hearthside::DebugMgr
