#include "engine/core/change_stamp.hpp"

namespace engine {

uint64_t NextChangeStamp() {
    static uint64_t next = 0;  // the game runs on one thread
    return ++next;
}

}  // namespace engine
