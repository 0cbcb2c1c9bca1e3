// Draws the desktop icon, a vehicle's card from the game's own art, at the usual sizes:
// <OUT_DIR>/<N>x<N>/apps/<NAME>.png, the layout of an icon theme.
// Usage: vroom_icongen OUT_DIR NAME SIZE...
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "content/art/CardArt.hpp"
#include "content/tables/Vehicles.hpp"
#include "engine/art/art_raster.hpp"

namespace {

// The taxi: bright, and a shape a child knows at any size.
constexpr int kIconVehicle = 0;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: vroom_icongen OUT_DIR NAME SIZE...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    const auto art = content::CardArt(kIconVehicle);
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        int size = 0;
        auto parsed = std::from_chars(arg.data(), arg.data() + arg.size(), size);
        if (parsed.ec != std::errc() || parsed.ptr != arg.data() + arg.size() || size < 8 || size > 1024) {
            std::cerr << "vroom_icongen: a size is a number of pixels from 8 to 1024, not '" << arg << "'\n";
            return 2;
        }
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = out / (side + "x" + side) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // More samples at small sizes, where every pixel shows.
        engine::RasterOptions options;
        options.samples = size <= 64 ? 8 : 4;
        if (!engine::WriteArtPng(*art, size, size, (folder / (name + ".png")).string(), options)) return 1;
    }
    return 0;
}
