// The sound catalogue (XML), read as the sound service reads its file.
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "fuzz/fuzz_target.hpp"
#include "game/sound/SoundController.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    // One engine for the whole run: the service is a component. No data folder, so no clip is found.
    static engine::Engine* eng = new engine::Engine();
    (void)eng;
    game::SoundController* sound = game::SoundController::Instance();
    if (!sound) fuzz::Fail("no sound service");
    sound->ReadCatalogue(std::string(fuzz::Text(data, size)), "fuzz");
    sound->soundsByAnimal.clear();
    return 0;
}
