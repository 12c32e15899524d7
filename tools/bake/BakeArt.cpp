/*
 * Bakes SVG sheets into PNG pictures at two scales, with an index of their sizes and borders. The
 * library sheets are loaded first, because each other sheet expands against them. A sheet's baked
 * files gather on a shelf under their names in the game. The art folder's pictures are then placed
 * one by one with a common index, while each folder of rooms becomes one zip with its own index.
 */
#include <fmt/format.h>

#include "bake/ArtSheet.h"
#include "bake/Raster.h"
#include "bake/Steps.h"

namespace bake {
namespace {

/// Lists every picture's size and borders, so that the game lays a screen out without decoding any.
constexpr std::string_view kIndexName = "pictures.index";
/// Beside each picture, the same with twice the pixels on each side, for large windows.
constexpr std::string_view kDenseSuffix = "@2x.png";
/// Names the way that pictures are drawn, which decides their pixels as much as their sources do.
constexpr std::string_view kDrawing = "drawn at two scales";

/// Baked files by name, with the index of the pictures among them.
struct Shelf {
    std::map<fs::path, fs::path> files;
    std::string index;
};

void AddSheet(Oven& oven, const ArtSheet& library, const fs::path& file, const fs::path& folder,
              Shelf& shelf) {
    ArtSheet sheet(&library);
    sheet.Load(file);
    for (const Picture& picture : sheet.Pictures()) {
        // Holds its own copy of the SVG, since the picture dies with the loop. The targets come in
        // the order of the suffixes given to OrderSet.
        const auto draw = [svg = picture.svg](const std::vector<fs::path>& targets, const fs::path&) {
            DrawAtTwoScales(svg, targets[0], targets[1]);
        };
        // Normalising gives two spellings of one path the same key, so the duplicate check below
        // sees them.
        const std::string name = (folder / picture.name).lexically_normal();
        const std::vector<fs::path> files =
            oven.OrderSet(fmt::format("{}\n{}", kDrawing, picture.svg), {".png", kDenseSuffix}, draw);
        if (!shelf.files.try_emplace(name + ".png", files[0]).second)
            throw SourceError(fmt::format("{}: two pictures are named {}", file.string(), name));
        shelf.files.try_emplace(fmt::format("{}{}", name, kDenseSuffix), files[1]);
        // A borderless 40 by 60 picture "door" gives "door", a tab and "40 60 0 0 0 0".
        shelf.index +=
            fmt::format("{}\t{} {} {}\n", name, picture.width, picture.height, fmt::join(picture.slice, " "));
    }
}

void BakePictures(Oven& oven, const ArtSheet& library, const fs::path& art) {
    const std::vector<fs::path> sheets = FilesUnder(art, ".svg");
    // Each attempt writes only to its own shelf, so the joined index follows the order of the
    // sheets, whatever order the attempts run in.
    std::vector<Shelf> shelves(sheets.size());
    oven.AttemptAll(sheets.size(), [&](std::size_t i) {
        const fs::path relative = sheets[i].lexically_relative(art);
        if (IsLibrary(relative))
            return;
        AddSheet(oven, library, sheets[i], relative.parent_path(), shelves[i]);
        for (const auto& [name, file] : shelves[i].files)
            oven.Place("Resources" / name, file);
    });
    std::string index;
    for (const Shelf& shelf : shelves)
        index += shelf.index;
    oven.Place(fs::path("Resources") / kIndexName, oven.OrderBytes(index));
}

// The recipe pairs each name with its baked file's name in the map's sorted order, so equal
// shelves give equal recipes.
fs::path OrderBundle(Oven& oven, const Shelf& shelf) {
    std::string recipe = "bundle";
    for (const auto& [name, file] : shelf.files)
        recipe += fmt::format("\n{} {}", name.string(), file.filename().string());
    return oven.Order(recipe, ".zip", [files = shelf.files](const fs::path& target, const fs::path& scratch) {
        std::vector<std::string> command{"zip", "--quiet", "--junk-paths", "-0", "-X", target};
        for (const auto& [name, file] : files) {
            // Zip names an entry after the file on disk, so each baked file is first copied under
            // its name in the game.
            fs::copy_file(file, scratch / name);
            command.push_back(scratch / name);
        }
        Run(command);
    });
}

void BakeBundles(Oven& oven, const ArtSheet& library, const fs::path& rooms) {
    std::map<fs::path, std::vector<fs::path>> filesByFolder;
    for (const fs::path& file : FilesUnder(rooms)) {
        if (const fs::path relative = file.lexically_relative(rooms); !IsLibrary(relative))
            filesByFolder[relative.parent_path()].push_back(file);
    }
    const std::vector<std::pair<fs::path, std::vector<fs::path>>> bundles(filesByFolder.begin(),
                                                                          filesByFolder.end());
    std::vector<Shelf> shelves(bundles.size());
    oven.AttemptAll(bundles.size(), [&](std::size_t i) {
        for (const fs::path& file : bundles[i].second) {
            if (file.extension() == ".svg")
                AddSheet(oven, library, file, {}, shelves[i]);
            else
                shelves[i].files[file.filename()] = oven.OrderBytes(ReadFile(file));
        }
        // Written last: a file that throws above leaves the shelf without an index, and the check
        // below then skips its bundle.
        shelves[i].files[kIndexName] = oven.OrderBytes(shelves[i].index);
    });
    // The bundles zip the files ordered above, so this call has to stay between the two loops.
    oven.MakeOrders();
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        if (shelves[i].files.contains(kIndexName))
            oven.Place(bundles[i].first, OrderBundle(oven, shelves[i]));
    }
}

}  // namespace

void BakeArt(Oven& oven, const fs::path& content) {
    ArtSheet library;
    for (const fs::path& file : FilesUnder(content, ".svg")) {
        if (IsLibrary(file.lexically_relative(content)))
            oven.Attempt([&] { library.Load(file); });
    }
    BakePictures(oven, library, content / "art");
    BakeBundles(oven, library, content / "rooms");
}

}  // namespace bake
