#include "engine/render/camera.hpp"
#include "game/boot/ProgressBar.hpp"
#include "game/flow/GameControllerCutters.hpp"
#include "game/menu/LogoMoto.hpp"
#include "tests/game/flow/flow_fixture.hpp"

using namespace flow_test;

namespace {
// A scene that also runs on its own: a camera copy and an object removed when the controller runs.
void RegisterStandalone() {
    SceneManager::Register("Standalone", [](Scene&) {
        GameObject* cam = GameObject::Create("SceneCamera");
        cam->AddComponent<Camera>();
        cam->AddComponent<GameControllerCutterCamera>();
        GameObject::Create("SceneCopy")->AddComponent<GameControllerCutterGO>();
    });
}
}  // namespace

TEST_F(FlowTest, SceneCopiesGiveWayToARunningController) {
    RegisterStandalone();
    SceneManager::LoadNow("Standalone");
    Frames(1);
    EXPECT_TRUE(World::Get().FindByName("SceneCopy")) << "alone, the scene keeps its copies";
    EXPECT_EQ(FindFirst<Camera>()->clear, CameraClear::SolidColor);

    MakeController();
    SceneManager::LoadNow("Standalone", LoadMode::Additive);
    Frames(1);
    EXPECT_FALSE(World::Get().FindByName("SceneCopy"));
    Camera* sceneCam = World::Get().FindByName("SceneCamera")->GetComponent<Camera>();
    EXPECT_EQ(sceneCam->clear, CameraClear::Nothing) << "depth only: the persistent picture shows through";
}

TEST_F(FlowTest, TheLogoHidesWhileAMenuPanelShowsAndComesBack) {
    GameObject* logo = GameObject::Create("Logo");
    logo->AddComponent<LogoMoto>();
    GameObject* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    panel->AddComponent<DelayEnable>();
    panel->SetActive(true);  // MenuOn: the logo is already shown
    EXPECT_TRUE(logo->activeSelf());
    panel->SetActive(false);  // MenuOff
    EXPECT_FALSE(logo->activeSelf());
    panel->SetActive(true);  // MenuOn brings it back
    EXPECT_TRUE(logo->activeSelf());
    DestroyImmediate(logo);
    panel->SetActive(false);  // a destroyed logo left no subscriber behind
    panel->SetActive(true);
    EXPECT_TRUE(DelayEnable::MenuOn.empty());
}

TEST_F(FlowTest, TheLoadingScreenAddsTheServicesAfterItsDelay) {
    SceneManager::Register("0_Init", [](Scene&) {});
    auto* bar = GameObject::Create("Bar")->AddComponent<ProgressBar>();
    bar->delay = 0;
    Frames(1);
    EXPECT_TRUE(Logged("start fist loading")) << "with delay 0, on the first frame";
    ASSERT_TRUE(bar->async);
    auto first = bar->async;
    bar->StartLoadAsyncMainMenu();  // a second start while a load is held waits a frame, loads nothing more
    Frames(3);
    EXPECT_EQ(bar->async, first);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_TRUE(Logged("loading end : True"));
}
