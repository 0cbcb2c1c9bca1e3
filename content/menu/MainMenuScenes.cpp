#include "content/menu/MainMenuScenes.hpp"

#include "content/art/MenuArt.hpp"
#include "content/art/SceneryArt.hpp"
#include "content/art/VehicleArt.hpp"
#include "content/common/Build.hpp"
#include "content/findsame/FindSameScreen.hpp"
#include "content/jigsaw/JigsawScreen.hpp"
#include "content/menu/MenuOverlays.hpp"
#include "content/menu/MenuParade.hpp"
#include "content/popups/PopUps.hpp"
#include "content/sounds/sound_paths.hpp"
#include "content/tablet/CardTablet.hpp"
#include "content/vehicles/VehicleTemplates.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/flow/GameController.hpp"
#include "game/menu/ChangeBack.hpp"
#include "game/menu/ChosenArrow.hpp"
#include "game/menu/MainMenu.hpp"
#include "game/menu/MainMenuHelper.hpp"
#include "game/menu/MainMenuLevel.hpp"
#include "game/menu/MainMenuPlay.hpp"
#include "game/menu/MainMenuScene.hpp"
#include "game/menu/MenuSplashScreen.hpp"
#include "game/menu/SplashDismiss.hpp"
#include "game/sound/SoundController.hpp"

namespace content {

using namespace engine;

namespace {

void PlayClick() {
    if (game::SoundController* s = game::SoundController::Instance()) s->PlayClick();
}

GameObject* Screen(const std::string& name, Transform* parent, int order) {
    GameObject* go = GameObject::Create(name, parent);
    AddCanvas(*go, order);
    return go;
}

void BackButton(Transform* screen, std::function<void()> onClick) {
    UiButton* b = Button("Back", screen, BackArrowArt(0),
                         {.anchor = {0, 1}, .position = {120, -120}, .size = {170, 170}}, std::move(onClick));
    b->gameObject().AddComponent<game::ChosenArrow>();
}

void BuildMainScreen(GameObject* screen, game::MainMenuHelper* helper) {
    Transform* t = &screen->transform();
    Ref<game::MainMenuHelper> h(helper);
    UiImage* logo = Image("Logo", t, LogoArt());
    Place(&logo->gameObject(), {.anchor = {0.5f, 1}, .position = {0, -205}, .size = {560, 280}});
    UiText* title = Text("Title", &logo->transform(), "Vroom!", 92, palette::Ink());
    // Inside the sign's rim, clear of its corner stars.
    Rect(&title->gameObject(),
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 24}, .sizeDelta = {-120, -40}});

    auto go = [h](void (game::MainMenuHelper::*fn)()) {
        return [h, fn] {
            PlayClick();
            if (h) (h.get()->*fn)();
        };
    };
    Button("CardsButton", t, CardsButtonArt(), {.position = {-470, -150}, .size = {380, 380}},
           go(&game::MainMenuHelper::GoToCards));
    Button("JigsawButton", t, JigsawButtonArt(), {.position = {0, -150}, .size = {380, 380}},
           go(&game::MainMenuHelper::GoToBuildPuzzleLevel));
    Button("FindSameButton", t, FindSameButtonArt(), {.position = {470, -150}, .size = {380, 380}},
           go(&game::MainMenuHelper::GoToPuzzleFindSame));
    Button("OptionsButton", t, OptionsButtonArt(),
           {.anchor = {1, 1}, .position = {-120, -120}, .size = {150, 150}},
           go(&game::MainMenuHelper::GoToOptions));
    BackButton(t, go(&game::MainMenuHelper::GoToMain));
}

void BuildCardScreen(GameObject* screen, game::MainMenuHelper* helper) {
    Ref<game::MainMenuHelper> h(helper);
    BackButton(&screen->transform(), [h] {
        PlayClick();
        if (h) h->GoToMain();
    });
    BuildCardTablet(screen);
}

// The jigsaw with the back arrow in the bottom-left corner, the one the scattered pieces keep free.
void BuildJigsaw(GameObject* screen, game::MainMenuHelper* helper) {
    BuildJigsawScreen(screen);
    Ref<game::MainMenuHelper> h(helper);
    UiButton* b = Button("Back", &screen->transform(), BackArrowArt(0),
                         {.anchor = {0, 0}, .position = {120, 120}, .size = {170, 170}}, [h] {
                             PlayClick();
                             if (h) h->GoToMain();
                         });
    b->gameObject().AddComponent<game::ChosenArrow>();
}

// The title painting over the main page on the first start of a run: above the menus, below the
// countdown, the curtain, the pop-ups and the fade plane (which still hides it while the loading screen
// is up). It covers the screen at any aspect and goes after a moment or at the first touch.
void BuildSplash(Transform* level) {
    GameObject* splash = Screen("Splash", level, 35);
    UiImage* picture = Image("SplashPicture", &splash->transform(), SplashArt());
    Place(&picture->gameObject(), {.size = {kSplashWidth, kSplashHeight}});
    picture->gameObject().AddComponent<game::MenuSplashScreen>();
    auto* away = splash->AddComponent<game::SplashDismiss>();
    away->image = picture;
    away->holdTime = 1.0f;
    away->liftTime = 0.3f;
}

void BuildMainMenuLevel(GameObject& root) {
    auto* level = root.AddComponent<game::MainMenuLevel>();
    level->music = sounds::kMenuMusic;
    auto* helper = root.AddComponent<game::MainMenuHelper>();
    level->mainMenuHelper = helper;
    GameObject* main = Screen("MainScreen", &root.transform(), 10);
    GameObject* cards = Screen("CardScreen", &root.transform(), 10);
    GameObject* findSame = Screen("FindSameScreen", &root.transform(), 10);
    GameObject* jigsaw = Screen("JigsawScreen", &root.transform(), 10);
    helper->mainMenuObject = main;
    helper->cardMenuObject = cards;
    helper->findSameMenuObject = findSame;
    helper->puzzleLevel = jigsaw;
    BuildMainScreen(main, helper);
    BuildCardScreen(cards, helper);
    BackButton(&findSame->transform(), [h = Ref<game::MainMenuHelper>(helper)] {
        PlayClick();
        if (h) h->GoToMain();
    });
    BuildFindSameTable(*findSame);
    BuildJigsaw(jigsaw, helper);
    BuildSplash(&root.transform());
}

void BuildMainMenuScene(Scene&) {
    GameObject* scenery = GameObject::Create("Scenery");
    scenery->AddComponent<game::MainMenuScene>()->backgroundColor = palette::Sky();
    // Two skies, a clear one and one with a rainbow, taking turns from one menu load to the next. Wider
    // and taller than the view at their depth on any screen from 4:3 to 21:9.
    auto* skies = scenery->AddComponent<game::ChangeBack>();
    for (bool rainbow : {false, true}) {
        GameObject* sky = ArtObject(rainbow ? "RainbowSky" : "ClearSky", SkyArt(rainbow),
                                    {.position = {0, 0, 5},
                                     .pixelsPerUnit = 55,
                                     .sortingOrder = -10,
                                     .parent = &scenery->transform()});
        (rainbow ? skies->back2 : skies->back1) = sky;
    }
    // Now and then a vehicle drives along the meadow or flies across the sky.
    auto* parade = scenery->AddComponent<game::MainMenuPlay>();
    parade->menuaAnims = {kRoadParadeTemplate, kSkyParadeTemplate};
    parade->delaySpawnAnims = 1;
    ArtObject("Sun", SunArt(),
              {.position = {-5.8f, 4.4f, 2},
               .pixelsPerUnit = 100,
               .sortingOrder = 0,
               .parent = &scenery->transform()});
    ArtObject("Cloud", CloudArt(),
              {.position = {-2.5f, 4.4f, 2},
               .pixelsPerUnit = 110,
               .sortingOrder = 1,
               .parent = &scenery->transform()});
    ArtObject("Cloud2", CloudArt(),
              {.position = {6.5f, 3.6f, 2},
               .pixelsPerUnit = 140,
               .sortingOrder = 1,
               .parent = &scenery->transform()});
    // Stretched sideways so that the hills reach both edges of even a very wide screen.
    ArtObject(
        "Hills", HillsArt(),
        {.position = {0, -5.9f, 0}, .pixelsPerUnit = 66, .sortingOrder = 2, .parent = &scenery->transform()})
        ->transform()
        .SetLocalScale({1.3f, 1, 1});
}

}  // namespace

void RegisterMainMenu() {
    RegisterCardTemplate();
    RegisterMenuParades();
    RegisterMenuTemplates();
    RegisterFindSameTemplates();
    RegisterPopUpTemplates();
    Resources::RegisterTemplate(game::GameController::kMainMenuLevelTemplate, BuildMainMenuLevel);
    SceneManager::Register(game::GameController::kMainMenuScene, BuildMainMenuScene);
    // Reached through the named-scene loader: the same friendly scenery.
    SceneManager::Register("MainMenu", BuildMainMenuScene);
}

}  // namespace content
