// The book of the card tablet screen. Once its parent has come in from the right (right of x = 1.2, then
// left of xTreshold) it waits delay seconds, leaves the parent and slowly drifts away, spinning less and
// less. Every activation puts it back in its place under the parent.
#pragma once

#include <string>

#include "engine/render/drawer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class MenuCardsBook : public engine::Component {
    ENGINE_COMPONENT(MenuCardsBook)
  public:
    bool isShoot = false;
    engine::Vec3 shootTo;
    engine::Vec3 cashedPos;
    engine::Vec3 direct;
    float lerp = 1;   // drift speed
    float lerp2 = 1;  // spin rate
    float time = 0;
    engine::Ref<engine::GameObject> cachedParent;
    float delay = 0;
    std::string kidsShader;
    std::string transparentShader;
    float xTreshold = 0.6f;
    bool isSended = false;
    bool isReLoad = true;
    engine::Ref<engine::Drawer> _renderer;

    MenuCardsBook();
    void Shoot();

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

  private:
    void SetShader(const std::string& shader);
};

}  // namespace game
