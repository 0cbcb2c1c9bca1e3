// A drawer's inputs: for drawers whose batches follow from a few values alone (their place, their
// fields, the stamps of the mesh, material or art they show), those values gathered in one struct. The
// drawer makes its batches from that struct only (a static function of it), so an unchanged struct means
// unchanged batches showing art in an unchanged state, and the frame builder asks each frame for the
// struct's stamp instead of for the batches. Pointers in it are compared with a stamp or kept alive by
// the batches, so an address used again cannot pass for the old thing.
#pragma once

#include <cstdint>

#include "engine/core/change_stamp.hpp"

namespace engine {

template <class Inputs>
class InputsMemo {
  public:
    // A stamp that changes whenever now differs from the inputs it was last given.
    uint64_t Stamp(const Inputs& now) const {
        if (stamp_ == 0 || !(now == last_)) {
            last_ = now;
            stamp_ = NextChangeStamp();
        }
        return stamp_;
    }

  private:
    mutable Inputs last_{};
    mutable uint64_t stamp_ = 0;
};

}  // namespace engine
