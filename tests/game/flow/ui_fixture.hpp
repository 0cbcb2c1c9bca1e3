// The scene flow's small world plus the pop-up service (a backdrop and two dialog templates) and a
// clean menu registry.
#pragma once

#include "engine/input/input.hpp"
#include "game/flow/AbstractMenu.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/localization/LocalizationController.hpp"
#include "game/menu/ControlBack.hpp"
#include "game/popups/DefaultPopUp.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace ui_test {

using namespace engine;
using namespace game;

// Tests call MakePopUps when they need the service; SetUp itself only registers the dialog
// templates and resets the shared statics, so that menus or input left by one test do not reach
// the next.
class UiTest : public flow_test::FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        LocalizationController::ResetStaticsForTests();
        ControlBack::_counter = false;
        AbstractMenu::menuByIDs().clear();
        Input::Reset();
        // A created dialog and a retained one.
        Resources::RegisterTemplate("T/Dialog", [](GameObject& root) {
            auto* p = root.AddComponent<DefaultPopUp>();
            p->contentText = GameObject::Create("Text", &root.transform())->AddComponent<UiText>();
        });
        Resources::RegisterTemplate(
            "T/Kept", [](GameObject& root) { root.AddComponent<PopUp>()->isDontDelete = true; });
    }
    void TearDown() override {
        AbstractMenu::menuByIDs().clear();
        FlowTest::TearDown();
    }

    // The pop-up service with a backdrop, the two templates and the given scene pop-ups.
    PopUpController* MakePopUps(std::function<void(GameObject&, PopUpController&)> extra = nullptr) {
        // The builder is stored with the scene and takes its own copy of extra, so it does not
        // depend on the parameter, which is gone once MakePopUps returns.
        SceneManager::Register("PopUps", [extra](Scene&) {
            GameObject* go = GameObject::Create("PopUpController");
            auto* c = go->AddComponent<PopUpController>();
            GameObject* back = GameObject::Create("Backdrop", &go->transform());
            back->AddComponent<UiImage>();
            auto* fade = back->AddComponent<FadePlane>();
            // The backdrop is kept from blocking the event system, so a test's input is not
            // swallowed while it shows.
            fade->isEventSystemBlocking = false;
            back->SetActive(false);
            c->fadePanel = fade;
            c->popUpTemplates = {"T/Dialog", "T/Kept"};
            c->defaultPopUpTemplate = "T/Dialog";
            // This runs last, so the caller finds the service fully wired and can still change any
            // of the values set above.
            if (extra) extra(*go, *c);
        });
        // The additive load builds the scene before it returns and keeps what is already there, so
        // Instance() can be asked on the next line.
        SceneManager::LoadNow("PopUps", LoadMode::Additive);
        return PopUpController::Instance();
    }
    void Back() {
        Input::Enqueue({RawInput::Kind::Back, 0, {}});
        Frames(1);
    }
    FadePlane* Backdrop() { return PopUpController::Instance()->fadePanel.get(); }
};

}  // namespace ui_test
