// Shows the Russian logo on the object's sprite drawer when the language in use is Russian; decided
// once, at creation.
#pragma once

#include <memory>

#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"

namespace game {

class LocalizeImage : public engine::Component {
    ENGINE_COMPONENT(LocalizeImage)
  public:
    std::shared_ptr<engine::Sprite> russianLogo;

  protected:
    void OnCreate() override;
};

}  // namespace game
