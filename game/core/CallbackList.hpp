// A static multicast notification: subscribers in the order added, raised synchronously. The list is an
// immutable value replaced under a lock on add and remove, so a raise is never affected by subscribers
// that come or go while it runs, and subscriptions from several threads are never lost. (A lock, not
// std::atomic<std::shared_ptr>: libc++ 14, Android's C++ library, lacks it.)
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace game {

template <class... Args>
class CallbackList {
  public:
    using Fn = std::function<void(Args...)>;

    // owner identifies the subscriber for Remove (usually the subscribing component).
    void Add(const void* owner, Fn fn) {
        Replace([&](const List* cur) {
            auto next = std::make_shared<List>(cur ? *cur : List{});
            next->push_back({owner, std::move(fn)});
            return next;
        });
    }
    // Removes the last subscription of owner; unchanged when owner is not subscribed.
    void Remove(const void* owner) {
        Replace([&](const List* cur) -> std::shared_ptr<const List> {
            if (!cur) return nullptr;
            auto next = std::make_shared<List>(*cur);
            for (auto it = next->rbegin(); it != next->rend(); ++it)
                if (it->owner == owner) {
                    next->erase(std::next(it).base());
                    break;
                }
            if (next->empty()) return nullptr;
            return next;
        });
    }
    bool empty() const { return Load() == nullptr; }
    size_t size() const {
        auto l = Load();
        return l ? l->size() : 0;
    }
    void Invoke(Args... args) const {
        auto snapshot = Load();
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.fn(args...);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        list_ = nullptr;
    }

  private:
    struct Entry {
        const void* owner;
        Fn fn;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Load() const {
        std::lock_guard lock(mutex_);
        return list_;
    }
    template <class Make>
    void Replace(Make&& make) {
        std::lock_guard lock(mutex_);
        list_ = make(list_.get());
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;
};

}  // namespace game
