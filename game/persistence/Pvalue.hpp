// The holder of a masked value's raw number. Holders are never changed: a new raw value gets a new
// holder, so the raw number moves in memory whenever a value is set.
#pragma once

namespace game {

template <class T>
class Pvalue {
  public:
    explicit Pvalue(T raw) : value(raw) {}
    Pvalue(const Pvalue& other) = default;
    Pvalue& operator=(const Pvalue&) = delete;

    const T value;
};

}  // namespace game
