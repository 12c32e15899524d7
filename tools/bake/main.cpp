// Turns the sources in content/ into the folder that the game reads.

#include <set>

#include <fmt/format.h>

#include "bake/Steps.h"

namespace bake {
namespace {

/// Everything that no step reads (templates, levels, settings) ships as it is.
void CopyTheRest(Oven& oven, const fs::path& content) {
    const std::set<fs::path> kSourceFolders{"art", "languages", "rooms", "sounds"};
    for (const fs::path& file : FilesUnder(content)) {
        const fs::path relative = file.lexically_relative(content);
        if (!kSourceFolders.contains(*relative.begin()))
            oven.Place(relative, oven.OrderBytes(ReadFile(file)));
    }
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    using namespace bake;
    if (argc != 4) {
        fmt::print(stderr, "usage: bake CONTENT OUTPUT CACHE\n");
        return 2;
    }
    const fs::path content = argv[1];
    Oven oven(argv[3], argv[2]);
    for (const auto step : {BakeArt, BakeLanguages, BakeSounds, CopyTheRest})
        oven.Attempt([&] { step(oven, content); });
    oven.MakeOrders();
    oven.Attempt([&] { oven.Deliver(); });
    fmt::print("bake: {} files made, {} faults\n", oven.Made(), oven.Faults());
    return oven.Faults() == 0 ? 0 : 1;
}
