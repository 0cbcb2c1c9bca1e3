// A vehicle card as the card tablet deals it: the vehicle it shows, its picture, its plain face and its
// flight out of the book. The jigsaw's card is one; the tablet knows it only so.
#pragma once

#include "engine/render/mesh_drawer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class TabletCard : public engine::Component {
  public:
    int levelID = -1;  // the vehicle it shows
    // The card's own mesh drawer: the tablet gives it the vehicle's picture.
    engine::Ref<engine::MeshDrawer> background;

    // Records the current pose as the target, jumps to from at startScale and follows hookedTo until
    // the launch.
    virtual void ShootMeFrom(engine::Vec3 from, engine::Vec3 startScale, engine::GameObject* hookedTo) = 0;
    // The plain picture (false) or the jigsaw (true).
    virtual void SetMesh(bool isPuzzleMesh, bool alwaysBuildLockMesh) = 0;
};

}  // namespace game
