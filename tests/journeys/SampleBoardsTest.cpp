/*
 * Replays recorded boards: each line of boards.jsonl becomes one test, which writes the sample's
 * level as map 500, plays its actions through the playtest's text commands and compares the board
 * reported at the end. The samples are read when the tests are registered, before any of them
 * runs.
 */
#include <fstream>
#include <source_location>

#include "playtest/Command.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

namespace fs = std::filesystem;

/// A sample board whose end does not depend on chance: the level, the moves made on it and the board
/// that they leave.
struct Sample {
    Json json;

    // GoogleTest finds this by argument lookup and so shows the name, not the whole JSON.
    friend void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.json.at("name"); }
};

/// One JSON object a line.
std::vector<Sample> Samples() {
    std::vector<Sample> samples;
    std::ifstream file(
        fs::path(std::source_location::current().file_name()).replace_filename("boards.jsonl"));
    for (std::string line; std::getline(file, line);) {
        if (!line.empty())
            samples.push_back({Json::parse(line)});
    }
    return samples;
}

class SampleBoardTest : public GameTest, public testing::WithParamInterface<Sample> {
protected:
    Json Ask(const std::string& line) {
        // An answer without "ok" counts as a failure, but the test goes on.
        Json answer = Command::Answer(*this, line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
};

TEST_P(SampleBoardTest, EndsAsItSays) {
    const Json& sample = GetParam().json;
    WriteResource("maps/map500.txt", sample.at("level").dump());
    Ask("set walletData.gameLevel 500");
    Ask("scene game");
    Ask("settle");
    for (const Json& action : sample.at("actions")) {
        // ["tap", 3, 4] is sent as "cell 3 4"; other verbs go unchanged.
        const std::string verb = action.at(0) == "tap" ? "cell" : action.at(0).get<std::string>();
        std::string line = fmt::format("{} {} {}", verb, action.at(1).get<int>(), action.at(2).get<int>());
        if (action.size() > 3)
            line += " " + action.at(3).get<std::string>();
        Ask(line);
        Ask("settle");
    }
    Json board = Ask("board");
    board.erase("ok");
    const Json& expect = sample.at("expect");
    // Only the members that the sample lists are compared; one absent from the board reads as
    // null.
    for (const auto& [member, value] : expect.items())
        EXPECT_EQ(board.value(member, Json()), value) << member;
}

// Names must stay unique once stripped: "a-1" and "a1" would clash.
std::string NameOf(const testing::TestParamInfo<Sample>& info) {
    std::string name;
    for (const char letter : info.param.json.at("name").get<std::string>()) {
        if (std::isalnum(static_cast<unsigned char>(letter)) != 0)
            name += letter;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleBoardTest, testing::ValuesIn(Samples()), NameOf);

}  // namespace
}  // namespace hearthside
