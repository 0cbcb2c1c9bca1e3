// The payload a pop-up hands to the handler lists bound on its template, and those lists.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/ui/ui_events.hpp"

namespace game {

// An interface event bound to the dispatcher that was current when it was made (may be none).
struct BaseEventData {
    engine::Ref<engine::UiEventDispatcher> eventSystem;
};

// Handlers bound on a template; invoked only when at least one is bound.
class HandlerList {
  public:
    using Handler = std::function<void(const BaseEventData&)>;
    void AddListener(Handler h) { handlers_.push_back(std::move(h)); }
    void RemoveAllListeners() { handlers_.clear(); }
    int listenerCount() const { return static_cast<int>(handlers_.size()); }
    void Invoke(const BaseEventData& data) const {
        // A copy: a handler may rebind the list it runs from.
        std::vector<Handler> now = handlers_;
        for (auto& h : now)
            if (h) h(data);
    }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace game
