// The play scene's tap dispatch: a touch start on its tracker becomes OnTap() of the touched
// TappedObject (on the touched object, else on its parent), after the tap sound; the tapped object
// (or none) then goes to the scene's name banner. On creation it starts one of the scene's two
// music tracks (resource paths), chosen with equal chance.
#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/input/TouchData.hpp"

namespace game {

class TappedNameController;

class SceneController : public engine::Component {
    ENGINE_COMPONENT(SceneController)
  public:
    engine::Ref<TouchLocalController> touchLocalController;
    engine::Ref<TappedNameController> tappedNameController;  // the banner registers itself
    std::string music1;                                      // resource paths ("Sounds/Music/In-game1")
    std::string music2;

    void OnTap(TouchData& touchData, engine::Vec2 pos);
    void OnTap(engine::GameObject* go);

  protected:
    void OnCreate() override;
};

}  // namespace game
