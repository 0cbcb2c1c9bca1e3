// The dialogs: the pop-up service's object with its darkening backdrop and the retained pop-ups (the
// options "OptionPopUp" and the parental gate "ParrentProtection"), and the template of the plain
// message dialog ("PopUps/DefaultPopUp", created on request; the quit confirmation is one).
#pragma once

#include <string>

#include "engine/scene/game_object.hpp"

namespace content {

inline constexpr const char* kDefaultPopUpTemplate = "PopUps/DefaultPopUp";

void RegisterPopUpTemplates();
// Fills the pop-up service's object: canvas, backdrop, retained pop-ups and settings.
void BuildPopUpController(engine::GameObject& go, const std::string& privacyPolicyUrl);

}  // namespace content
