/*
 * Runs `Desktop::Play` with the command line and returns its exit status.
 */
#include "app/Desktop.h"

int main(int argc, char** argv) {
    using namespace hearthside;
    return RunProgram(Options::Program::Game, {argv, argv + argc}, Desktop::Play);
}
