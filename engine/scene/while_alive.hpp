// Deferred callbacks that outlive a frame (a fade's end, a curtain's cover, a timer) hold their owner by a
// Ref, never a raw this: called after the owner was destroyed, they do nothing.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/scene/object.hpp"

namespace engine {

// WhileAlive(this, [](Owner& self, args...) { ... }): FN runs with the owner while it lives.
template <class T, class F>
auto WhileAlive(T* owner, F fn) {
    return [self = Ref<T>(owner), fn = std::move(fn)](auto&&... args) {
        if (T* o = self.get()) fn(*o, std::forward<decltype(args)>(args)...);
    };
}

// WhileAlive(this, &Owner::Method): the method, called only while the owner lives.
template <class T, class R, class... A>
auto WhileAlive(T* owner, R (T::*method)(A...)) {
    return [self = Ref<T>(owner), method](A... args) {
        if (T* o = self.get()) (o->*method)(std::forward<A>(args)...);
    };
}

}  // namespace engine
