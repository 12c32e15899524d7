#pragma once

#include <nlohmann/json.hpp>

#include "engine/records/Json.h"
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"

namespace hearthside {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Settings = std::map<std::string, std::string>;

class ServicesTest : public GameTest {
protected:
    /// Starts the game again with those settings, and lets the services come up behind an empty canvas.
    void StartWith(Settings settings = {}) {
        Restart({.settings = std::move(settings)});
        Reports();
        EnsureCanvas();
        RunFrames(2);
    }

    /// The setting that makes the remote configuration's server hold that text.
    Settings::value_type ServerHolding(std::string_view json) {
        const std::filesystem::path file = DataFolder() / "server.json";
        EXPECT_TRUE(WriteFileAtomically(file, json));
        return {"remoteConfigFile", file};
    }

    /// Takes the reports, and gives the data of those with that name.
    std::vector<Json> Sent(std::string_view name) {
        std::vector<Json> sent;
        for (const Report& report : Reports()) {
            if (report.name == name)
                sent.push_back(Json::parse(report.data));
        }
        return sent;
    }
};

}  // namespace hearthside
