// Base of scene objects and components, and the handles that refer to them.
// A Ref reads as none once its target is destroyed: every object has a slot in a registry with a
// generation counter, and a Ref checks the generation before it hands out the pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/error_policy.hpp"

namespace engine {

struct ObjectId {
    uint32_t index = 0;  // 0 is never used: a zero id is "none"
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // Alive until destroyed; a destroy request still reads as alive until it is carried out.
    static bool IsAlive(ObjectId id);
    static Object* Resolve(ObjectId id);

  private:
    ObjectId id_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? target->id() : ObjectId{}), ptr_(target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return (ptr_ && Object::IsAlive(id_)) ? ptr_ : nullptr; }
    // Reaching through an empty or stale handle is a programming error: test the handle first.
    T* operator->() const {
        T* target = get();
        VROOM_ASSERT(target != nullptr);
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }
    ObjectId id() const { return id_; }

  private:
    ObjectId id_;
    T* ptr_ = nullptr;
};

}  // namespace engine
