/*
 * Hands out ids for live objects from one table of slots shared by the whole program. Construction
 * takes the last freed slot, or appends one, and destruction clears it for reuse. The generation
 * tells successive occupants of a slot apart.
 */
#include "engine/scene/object.hpp"

namespace engine {

namespace {
struct Slot {
    Object* ptr = nullptr;
    uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty
    return slots;
}
std::vector<uint32_t>& FreeList() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].ptr = this;
    id_ = {index, slots[index].generation};
}

Object::~Object() {
    auto& slot = Slots()[id_.index];
    slot.ptr = nullptr;
    // Raised before the index can be reused: an old id {5, 1} no longer matches once slot 5 is at
    // generation 2.
    ++slot.generation;
    FreeList().push_back(id_.index);
}

bool Object::IsAlive(ObjectId id) {
    auto& slots = Slots();
    return id.index != 0 && id.index < slots.size() && slots[id.index].ptr &&
           slots[id.index].generation == id.generation;
}

Object* Object::Resolve(ObjectId id) {
    return IsAlive(id) ? Slots()[id.index].ptr : nullptr;
}

}  // namespace engine
