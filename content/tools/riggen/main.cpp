// Writes every vehicle's rig into the data folder: <data>/rigs/<Name>.json (content/vehicles/VehicleRigs).
// Usage: vroom_riggen DATA_DIR.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "content/tables/Vehicles.hpp"
#include "content/vehicles/VehicleRigs.hpp"

// Loops over the vehicle indices, asks the content library for each rig's path and JSON, and
// writes the file, stopping at the first that fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vroom_riggen DATA_DIR\n";
        return 2;
    }
    const std::filesystem::path data = argv[1];
    for (int i = 0; i < content::kVehicleCount; ++i) {
        const std::filesystem::path file = data / content::VehicleRigFile(i);
        std::error_code ec;
        // A failure here goes unchecked because the write below then fails too.
        std::filesystem::create_directories(file.parent_path(), ec);
        const std::string text = content::VehicleRig(i).dump(1) + "\n";
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing now exposes write errors while the file's name is at hand.
        if (!out.flush()) {
            std::cerr << "vroom_riggen: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
