// The jigsaw's world is drawn by its own camera only: everything under it is on the jigsaw's layer, which
// the main camera leaves out. Marked after every frame's updates, so that pieces, bursts and bubbles made
// during a frame are on the layer before it is drawn.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class JigsawView : public engine::Component {
    ENGINE_COMPONENT(JigsawView)
  public:
    int layer = 8;  // the jigsaw's own layer

  protected:
    void OnActivate() override;
    void OnAfterFrame() override;

  private:
    void Mark(engine::GameObject& go) const;
};

}  // namespace game
