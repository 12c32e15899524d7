#pragma once

#include <string_view>

/// Log lines that also reach the on-screen console, which tells their kinds apart by the prefixes.
namespace hearthside::DebugMgr {

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(std::string_view message);

}  // namespace hearthside::DebugMgr
