// Brings the card tablet's book carrier in from the right at every showing of the tablet.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class BookCarrier : public engine::Component {
    ENGINE_COMPONENT(BookCarrier)
  public:
    // Where the carrier comes in from and where it rests (local x): the book is sent once the carrier is
    // left of the book's threshold, 0.6, and twirls about one turn as it is let go.
    float startX = 24, restX = 0.4f;
    float rate = 0.12f;  // fraction of the way per 60th of a second
    engine::Ref<engine::GameObject>
        book;  // comes back upright at every showing, however it twirled the last time
    // Where the book rests, set afresh at every showing for the screen's shape: the circle it may turn
    // in (radius bookReach, world units) this far inside the screen's lower-right corner, clear of the
    // cards. 0 leaves the book where it was built.
    float bookReach = 0, cornerInset = 0.5f;

  protected:
    void OnActivate() override;
    void OnFrame() override;

  private:
    void SetX(float x);
    void PlaceBook();
};

}  // namespace game
