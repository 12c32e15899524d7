// Usage: build/release/bin/tiles [--layer grass|oil] OUTLINE.txt OUT.png, to see a board outline laid with
// its corner tiles.
//
// The outline is drawn as in the level drawings, a sign for each cell and the top row first: ". v x ( ) [ ]"
// are holes, "g" is a cell under grass (or oil), and any other sign a cell. The board is laid from its cells
// and the grass or oil over it from the "g" cells, by the game's own corner codes, which are printed too.

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <SDL_image.h>
#include <fmt/format.h>

#include "app/Game.h"
#include "framework/level/CornerCodes.h"
#include "framework/level/MapData.h"
#include "platform/Sdl.h"

namespace hearthside {
namespace {

constexpr std::string_view kHoleSigns = ".vx()[]";
constexpr char kLayerSign = 'g';
constexpr std::uint32_t kMeadow = 0xff6ace9f;  // behind the board, as RGBA in memory order

struct Outline {
    std::vector<std::string> rows;
    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    char At(Cell cell) const { return rows[Height() - 1 - cell.y][cell.x]; }
};

Result<Outline> ReadOutline(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        return Failure{fmt::format("cannot read {}", file.string())};
    Outline outline;
    for (std::string line; std::getline(in, line);) {
        std::erase_if(line, [](char sign) { return sign == ' ' || sign == '\t' || sign == '\r'; });
        if (!line.empty())
            outline.rows.push_back(line);
    }
    std::size_t width = 0;
    for (const std::string& row : outline.rows)
        width = std::max(width, row.size());
    for (std::string& row : outline.rows)
        row.resize(width, kHoleSigns.front());
    if (outline.Width() < 1 || outline.Width() > MapData::kMaxSide || outline.Height() > MapData::kMaxSide)
        return Failure{fmt::format("{} must be 1 to {} cells each way", file.string(), MapData::kMaxSide)};
    return outline;
}

/// Pictures as RGBA pixels, one 32-bit word each.
Surface LoadPicture(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()));
    return Surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

std::uint32_t& PixelAt(SDL_Surface& surface, int x, int y) {
    return static_cast<std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x];
}

std::uint32_t PixelOf(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x];
}

std::uint32_t Over(std::uint32_t top, std::uint32_t bottom) {
    const std::uint32_t alpha = top >> 24;
    std::uint32_t blended = 0xff000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t upper = top >> shift & 0xff;
        const std::uint32_t lower = bottom >> shift & 0xff;
        blended |= (upper * alpha + lower * (255 - alpha) + 127) / 255 << shift;
    }
    return blended;
}

/// Lays one layer's tiles on `canvas`, each centred on its corner and turned as the game turns it.
void LayTiles(SDL_Surface& canvas, const std::vector<int>& codes, int width,
              const std::array<Surface, 10>& tiles) {
    const int side = tiles.front()->w;
    const float middle = (side - 1) * 0.5F;
    for (std::size_t corner = 0; corner < codes.size(); ++corner) {
        const int code = codes[corner];
        const SDL_Surface& tile = *tiles[code % 10];
        const CornerTurn turn = TurnOfCorner(code);
        const Transform fromCanvas = Transform::Of({}, turn.degrees, turn.scale).Inverse();
        const int left = static_cast<int>(corner) % (width + 1) * side;
        const int top = static_cast<int>(corner) / (width + 1) * side;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Turns are in y-up units about the tile's middle; pixel rows run down.
                const Vec2 at = fromCanvas * Vec2{x - middle, middle - y};
                const int sourceX = static_cast<int>(std::lround(at.x + middle));
                const int sourceY = static_cast<int>(std::lround(middle - at.y));
                std::uint32_t& pixel = PixelAt(canvas, left + x, top + y);
                pixel = Over(PixelOf(tile, sourceX, sourceY), pixel);
            }
        }
    }
}

void PrintCodes(const std::string& title, const std::vector<int>& codes, int width) {
    std::cout << title << ":\n";
    for (std::size_t corner = 0; corner < codes.size(); ++corner)
        std::cout << codes[corner] << (static_cast<int>(corner) % (width + 1) == width ? "\n" : " ");
}

Result<> DrawOutline(const Outline& outline, const std::string& layer, const std::filesystem::path& output) {
    const std::filesystem::path folder = Game::ContentFolder() / "Resources" / "m3game" / "map";
    std::array<Surface, 10> boardTiles;
    std::array<Surface, 10> layerTiles;
    for (int picture = 0; picture < 10; ++picture) {
        boardTiles[picture] = LoadPicture(folder / fmt::format("board{}.png", picture));
        layerTiles[picture] = LoadPicture(folder / fmt::format("{}{}.png", layer, picture));
        if (!boardTiles[picture] || !layerTiles[picture])
            return Failure{fmt::format("the tiles in {} are not baked", folder.string())};
    }

    const int width = outline.Width();
    const int height = outline.Height();
    const std::vector<int> board = CornerCodes(
        width, height, [&](Cell cell) { return kHoleSigns.find(outline.At(cell)) == kHoleSigns.npos; });
    const std::vector<int> covered =
        CornerCodes(width, height, [&](Cell cell) { return outline.At(cell) == kLayerSign; });
    PrintCodes("board", board, width);
    PrintCodes(layer, covered, width);

    const int side = boardTiles.front()->w;
    const Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, (width + 1) * side, (height + 1) * side, 32,
                                                        SDL_PIXELFORMAT_RGBA32));
    if (!canvas)
        return SdlFailure("no room for the picture");
    SDL_FillRect(canvas.get(), nullptr, kMeadow);
    LayTiles(*canvas, board, width, boardTiles);
    LayTiles(*canvas, covered, width, layerTiles);
    if (IMG_SavePNG(canvas.get(), output.c_str()) != 0)
        return SdlFailure("cannot write " + output.string());
    return {};
}

}  // namespace
}  // namespace hearthside

int main(int argc, char** argv) {
    using namespace hearthside;
    CLI::App line("Lays a board outline with its corner tiles", "tiles");
    std::string layer = "grass";
    std::filesystem::path input;
    std::filesystem::path output;
    line.add_option("--layer", layer, "What the \"g\" cells are under")
        ->check(CLI::IsMember({"grass", "oil"}));
    line.add_option("outline", input, "The outline, drawn as text")->required();
    line.add_option("picture", output, "The PNG file to write")->required();
    CLI11_PARSE(line, argc, argv);

    const Result<Outline> outline = ReadOutline(input);
    const Result<> drawn =
        outline ? DrawOutline(*outline, layer, output) : Result<>(Failure{outline.Reason()});
    if (!drawn) {
        std::cerr << drawn.Reason() << "\n";
        return 1;
    }
}
