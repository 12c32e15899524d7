// Plays the game without a window: one command a line in, one line of JSON out. docs/playtest.md lists them.

#include <iostream>

#include "playtest/Command.h"

namespace hearthside {
namespace {

Result<> AnswerCommands(Options options) {
    Harness game(std::move(options));
    for (std::string line; std::getline(std::cin, line);)
        std::cout << JsonText(Command::Answer(game, line)) << std::endl;
    return {};
}

}  // namespace
}  // namespace hearthside

int main(int argc, char** argv) {
    using namespace hearthside;
    return RunProgram(Options::Program::Playtest, {argv, argv + argc}, AnswerCommands);
}
