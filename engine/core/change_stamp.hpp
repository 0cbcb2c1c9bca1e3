// Change stamps: numbers unique over the whole run, one taken at every change of a thing whose
// copies are kept elsewhere (art shapes, meshes, materials, a drawer's inputs). Two equal stamps mean
// the same state, so a keeper compares a stamp instead of the contents.
#pragma once

#include <cstdint>

namespace engine {

uint64_t NextChangeStamp();

}  // namespace engine
