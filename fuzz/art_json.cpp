// Vector art as JSON: read, tessellated, written back and read again.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/art/art.hpp"
#include "fuzz/fuzz_target.hpp"

// A refusal is a normal outcome if it gives a reason, while accepted art must survive its own
// writer. The meshes are built and discarded, the second from the art as read back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> warnings;
    auto art = engine::Art::Parse(std::string(fuzz::Text(data, size)), &warnings);
    if (!art) {
        if (art.error().empty()) fuzz::Fail("refused without a reason");
        return 0;
    }
    (*art)->mesh();
    auto again = engine::Art::FromJson((*art)->ToJson());
    if (!again) fuzz::Fail("art written back does not read");
    (*again)->mesh();
    return 0;
}
