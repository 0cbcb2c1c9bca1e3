// Pictures of the dialogs: panels, round buttons with a check, a cross or a digit, the on/off switch
// pictures and the hold ring. Faces are discs of 400 x 400 art units, centred.
#pragma once

#include <memory>

#include "engine/art/art.hpp"
#include "engine/render/texture.hpp"

namespace content {

// A rounded panel w x h with a soft edge.
std::shared_ptr<engine::Art> PanelArt(float w, float h, engine::Color fill);
// A rounded plate for labelled buttons (privacy, languages) and highlights.
std::shared_ptr<engine::Art> PlateArt(float w, float h, engine::Color fill);
std::shared_ptr<engine::Art> RoundFaceArt(engine::Color face);
std::shared_ptr<engine::Art> CheckButtonArt();  // green with a white check: yes
std::shared_ptr<engine::Art> CrossButtonArt();  // red with a white cross: no / close
std::shared_ptr<engine::Art> NextButtonArt();   // green with an arrow pointing right
std::shared_ptr<engine::Art> HoldRingArt();     // a thick ring
// The switch pictures, drawn once into textures and shared.
std::shared_ptr<engine::Sprite> SwitchOnSprite();
std::shared_ptr<engine::Sprite> SwitchOffSprite();
// The three back-arrow styles as pictures for the player record.
std::shared_ptr<engine::Sprite> BackArrowSprite(int style);

}  // namespace content
