// The curtain: pieces that slide in to cover the screen and out to uncover it, with a vehicle peeking out
// while it is closed. A request may carry an end action that runs once every piece has arrived.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/flow/CurtainAnim.hpp"
#include "game/flow/SceneLoadData.hpp"

namespace game {

class HideAnimal;

using ActionEndEvent = std::function<void(SceneLoadData)>;

struct CurtainActionEndData {
    ActionEndEvent actionEndEvent;
    SceneLoadData sceneLoadedData;
};

// The refusal of a request while another with an end action still runs.
class LoadCurtainStateException : public std::runtime_error {
  public:
    LoadCurtainStateException(const std::string& message, CurtainActionEndData pending)
        : std::runtime_error(message), data(std::move(pending)) {}
    CurtainActionEndData data;
};

class Curtain : public engine::Component {
    ENGINE_COMPONENT(Curtain)
  public:
    enum class ShowType { SHOW_NONE = 0, SHOW_IN = 1, SHOW_OUT = 2, SHOW_INOUT = 3 };

    ShowType showType = ShowType::SHOW_NONE;
    std::vector<engine::Ref<CurtainAnim>> curtainAnims;
    engine::Ref<HideAnimal> hideAnimal;
    CurtainActionEndData curtainActionEndData;

    void ShowUp(ActionEndEvent actionEndEvent, SceneLoadData sceneLoadedData = {});
    void HideUp(ActionEndEvent actionEndEvent, SceneLoadData sceneLoadedData = {});
    void ShowInOut(ActionEndEvent actionEndEvent, SceneLoadData sceneLoadedData = {});
    void ClearState();
    void StrechToScreeenSize() {}

  protected:
    void OnCreate() override;

  private:
    bool Request(ShowType type, ActionEndEvent& e, SceneLoadData& d);
    void OnActionEnd();
    void MovePieces(bool closing);
};

}  // namespace game
