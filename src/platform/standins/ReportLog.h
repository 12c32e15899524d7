#pragma once

#include <filesystem>

#include "engine/core/Registry.h"
#include "engine/core/Signal.h"
#include "engine/records/Json.h"

namespace hearthside {

/// Where everything ends that the game sends to a stand-in: lines of JSON in "reports.jsonl" in the player's
/// data folder. A full file becomes the one older copy, and a disk that is nearly full gets no more lines.
class ReportLog : public BaseSingleton<ReportLog> {
public:
    void Add(std::string_view service, std::string_view name, const Json& data);

    Signal<std::string_view, std::string_view, const Json&> added;
};

}  // namespace hearthside
