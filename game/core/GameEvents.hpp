// Raises a static callback list safely: nothing happens when it has no subscriber.
#pragma once

#include "engine/scene/component.hpp"
#include "game/core/CallbackList.hpp"

namespace game {

class GameEvents : public engine::Component {
    ENGINE_COMPONENT(GameEvents)
  public:
    // One overload serves every arity from none to four values.
    template <class... Args, class... Values>
    static void Send(const CallbackList<Args...>& action, Values&&... values) {
        static_assert(sizeof...(Args) <= 4, "a callback list carries at most four values");
        static_assert(sizeof...(Args) == sizeof...(Values), "one value for each of the list's types");
        if (action.empty()) return;
        action.Invoke(std::forward<Values>(values)...);
    }
};

}  // namespace game
