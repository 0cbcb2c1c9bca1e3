/*
 * Plays the game with seeded random input and watches for broken state. Each frame has three steps
 * that share held_, fed_ and the pause flags: Feed queues touches and keys, ApplyAppEvents carries
 * out a pause or resume that Feed only asked for, and Check looks at the scene afterwards. Random
 * choices all draw from rng_, so adding, dropping or reordering a draw changes the rest of a
 * seeded run. The monkey is done once the event budget is spent, no finger is held and no pause is
 * open.
 */
#include "app/monkey.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/PopUpController.hpp"
#include "game/menu/MainMenuHelper.hpp"
#include "game/menu/MainMenuLevel.hpp"
#include "game/popups/OptionPopUp.hpp"
#include "game/popups/ParentProtectionPopUp.hpp"

namespace app {

namespace {

using R = engine::RawInput::Kind;

// The run-wide services: each must exist at most once however the run goes.
constexpr const char* kServices[] = {
    "GameController", "PlayerInfo",      "TapController",          "SoundController",
    "GUIController",  "PopUpController", "LocalizationController", "ControlBack",
    "PuzzleLevel",    "Notification"};

constexpr int kFingers = 5;  // 0 (the primary pointer) to 4

}  // namespace

Monkey::Monkey(long events, uint64_t seed) : events_(events), rng_(seed ^ 0x6d6f6e6b6579ull) {}

engine::Vec2 Monkey::Anywhere() {
    std::uniform_real_distribution<float> x(0, static_cast<float>(engine::Screen::width()));
    std::uniform_real_distribution<float> y(0, static_cast<float>(engine::Screen::height()));
    return {x(rng_), y(rng_)};
}

// A point on something that answers touches: an interface button, or a scene object with a collider.
bool Monkey::Aimed(engine::Vec2& at) {
    std::vector<engine::Vec2> targets;
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    engine::Camera* cam = engine::Camera::main();
    for (engine::GameObject* go : engine::World::Get().AllSceneObjects()) {
        if (!go->activeInHierarchy()) continue;
        if (go->GetComponent<engine::UiButton>()) {
            if (engine::UiRect* r = go->GetComponent<engine::UiRect>()) {
                engine::UiBox b = r->screenRect();
                std::uniform_real_distribution<float> u(0.1f, 0.9f);
                // Two draws for each button, kept to the middle 80 percent of each side: a box
                // from x 100 to 200 gives 110 to 190.
                targets.push_back({b.x0 + (b.x1 - b.x0) * u(rng_), b.y0 + (b.y1 - b.y0) * u(rng_)});
            }
        } else if (cam &&
                   (go->GetComponent<engine::Collider2D>() || go->GetComponent<engine::BoxCollider>())) {
            engine::Vec3 s = cam->WorldToScreenPoint(go->transform().position());
            if (s.z > 0 || cam->orthographic) targets.push_back({s.x, s.y});
        }
    }
    // Comes last because both kinds of target can lie off screen. The range test is negated so
    // that a NaN coordinate is dropped too.
    targets.erase(
        std::remove_if(targets.begin(), targets.end(),
                       [&](engine::Vec2 p) { return !(p.x >= 0 && p.x < w && p.y >= 0 && p.y < h); }),
        targets.end());
    // Also guards the draw below, whose upper bound size() - 1 would wrap around on an empty list.
    if (targets.empty()) return false;
    at = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng_)];
    return true;
}

// The right digit of an open parental gate, read from its question ("3 + 4 =") as a grown-up reads it.
bool Monkey::GateAnswer(engine::Vec2& at) {
    for (engine::GameObject* go : engine::World::Get().AllSceneObjects()) {
        auto* gate = go->activeInHierarchy() ? go->GetComponent<game::ParentProtectionPopUp>() : nullptr;
        if (!gate || !gate->IsShowed()) continue;
        engine::UiText* question = gate->hintTextField.get();
        int a = 0, b = 0;
        char op = 0;
        // A text that does not give number, sign, number ends the search without trying another
        // gate.
        if (!question || std::sscanf(question->text.c_str(), "%d %c %d", &a, &op, &b) != 3) return false;
        // "3 + 4 =" gives a 3, op '+' and b 4, so Digit_7 is looked for; any sign but '-' adds.
        const int answer = op == '-' ? a - b : a + b;
        const std::string digit = "Digit_" + std::to_string(answer), prefix = go->Path() + "/";
        for (engine::GameObject* d : engine::World::Get().AllSceneObjects()) {
            // rfind with position 0 is a starts-with test. The slash at the end of prefix keeps
            // out a sibling whose name merely begins with the gate's name.
            if (d->name != digit || !d->activeInHierarchy() || d->Path().rfind(prefix, 0) != 0) continue;
            if (engine::UiRect* r = d->GetComponent<engine::UiRect>()) {
                at = r->screenRect().center();
                return true;
            }
        }
    }
    return false;
}

bool Monkey::IsDown(int id) const {
    return std::any_of(held_.begin(), held_.end(), [id](const Held& h) { return h.id == id; });
}

// Callers check IsDown(id) first, so held_ has at most one entry for each finger. Feed counts
// holdFrames down before it adds new touches, so a hold of 1 goes up at the next Feed.
void Monkey::Down(int id, engine::Vec2 at, long holdFrames) {
    engine::Input::Enqueue({R::Down, id, at});
    held_.push_back({id, holdFrames, at});
    ++fed_;
}

void Monkey::Back() {
    engine::Input::Enqueue({R::Back, 0, {}});
    ++fed_;
}

void Monkey::Feed() {
    // Nothing is fed during a pause, only the countdown runs. The resume itself waits for
    // ApplyAppEvents, later in the same frame.
    if (paused_) {
        if (--pausedFrames_ <= 0) resumeNow_ = true;
        return;
    }
    // Fingers whose hold is over go up; held ones wander now and then.
    for (auto it = held_.begin(); it != held_.end();) {
        if (--it->framesLeft <= 0) {
            engine::Input::Enqueue({R::Up, it->id, {}});
            ++fed_;
            it = held_.erase(it);
            continue;
        }
        if (Chance(0.1)) {
            // Mostly a wobble of a few pixels (a held button stays held), now and then a swipe.
            engine::Vec2 to = it->at;
            if (Chance(0.85)) {
                std::uniform_real_distribution<float> wobble(-6, 6);
                to = {to.x + wobble(rng_), to.y + wobble(rng_)};
            } else {
                to = Anywhere();
            }
            it->at = to;
            engine::Input::Enqueue({R::Move, it->id, to});
            ++fed_;
        }
        ++it;
    }
    // The lifts and moves above ignore the budget, so fed_ may end above events_. Once it is spent
    // no new touch starts and the held fingers run out.
    if (fed_ >= events_) return;
    engine::Vec2 at;
    if (Chance(0.3) && GateAnswer(at) && !IsDown(0)) {
        Down(0, at, 1);
        ++gateAnswers_;
        return;
    }
    // Mostly quiet frames, then bursts: a child's taps come in runs.
    int actions = Chance(0.15) ? 0 : (Chance(0.4) ? 1 : static_cast<int>(Frames(2, 5)));
    // The mix is 15 percent no action, 34 percent (0.85 x 0.4) one, and 51 percent two to five. A
    // touch picked for a finger already down uses up its turn but feeds nothing.
    for (int i = 0; i < actions && fed_ < events_; ++i) {
        double r = std::uniform_real_distribution<double>(0, 1)(rng_);
        // One draw picks the action by its share: 45 percent an aimed primary touch, 25 one
        // anywhere, 18 another finger, 10.5 the back key, and half of the last 1.5 a pause.
        if (r < 0.45) {
            if (IsDown(0)) continue;
            if (!Aimed(at)) at = Anywhere();
            Down(0, at, Chance(0.08) ? Frames(60, 150) : Frames(1, 4));
        } else if (r < 0.7) {
            if (!IsDown(0)) Down(0, Anywhere(), Frames(1, 6));
        } else if (r < 0.88) {
            int id = static_cast<int>(Frames(1, kFingers - 1));
            if (!IsDown(id)) Down(id, Chance(0.5) && Aimed(at) ? at : Anywhere(), Frames(1, 90));
        } else if (r < 0.985) {
            Back();
        } else if (Chance(0.5)) {
            // The rest of the burst is dropped, since ApplyAppEvents lifts every finger in this
            // same frame.
            pauseNow_ = true;
            return;
        }
    }
}

void Monkey::ApplyAppEvents(engine::Engine& e) {
    if (pauseNow_) {
        pauseNow_ = false;
        // The system takes the fingers away with the focus.
        for (const Held& h : held_) engine::Input::Enqueue({R::Up, h.id, {}});
        // Must come before the clear: two held fingers count as 3 events, two lifts and the pause.
        fed_ += static_cast<long>(held_.size()) + 1;
        held_.clear();
        e.SetPaused(true);
        e.SetFocused(false);
        paused_ = true;
        pausedFrames_ = Frames(1, 30);
    } else if (resumeNow_) {
        resumeNow_ = false;
        e.SetPaused(false);
        e.SetFocused(true);
        paused_ = false;
        ++fed_;
    }
}

void Monkey::Fault(const std::string& what) {
    ++faults_;
    // Once each: a broken state tends to stay broken.
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
    // The whole text is the key, so "2 instances" and "3 instances" of one service are logged
    // separately, while faults_ counts each call.
    reported_.push_back(what);
    engine::Log::Error("monkey: " + what);
}

void Monkey::NoteScreen() {
    if (game::PopUpController::IsExist())
        for (const auto& p : game::PopUpController::Instance()->openPopUps)
            if (p && p->gameObject().GetComponent<game::OptionPopUp>()) screens_.insert("options");
    if (!game::GameController::IsExist()) return;
    game::GameController* gc = game::GameController::Instance();
    game::MainMenuLevel* level = game::MainMenuLevel::Of(gc);
    game::MainMenuHelper* helper = level ? level->mainMenuHelper.get() : nullptr;
    if (!helper) {
        if (gc->gameState() == game::GameState::GAME_PLAY && !game::SceneLoadData::isLevelLoading)
            screens_.insert("play");
        return;
    }
    auto shown = [](const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeSelf(); };
    switch (helper->menuShow) {
        case game::MENUTYPE::MAIN:
            screens_.insert("main");
            break;
        case game::MENUTYPE::CARDS:
            screens_.insert("cards");
            break;
        case game::MENUTYPE::PUZZLE:
            if (shown(helper->findSameMenuObject)) screens_.insert("findsame");
            if (shown(helper->puzzleLevel)) screens_.insert("jigsaw");
            break;
    }
}

std::string Monkey::ScreensSeen() const {
    std::string out;
    for (const std::string& s : screens_) out += (out.empty() ? "" : " ") + s;
    return out;
}

// Screens are noted every frame so that a short visit is not missed; the scene walk and the pop-up
// checks run on frames 0, 30, 60 and so on.
void Monkey::Check(long frame) {
    NoteScreen();
    if (frame % 30 != 0) return;
    std::map<std::string, int> services;
    for (engine::GameObject* go : engine::World::Get().AllSceneObjects())
        for (auto& c : go->components())
            for (const char* name : kServices)
                if (std::string_view(c->TypeName()) == name) ++services[name];
    for (const auto& [name, count] : services)
        if (count > 1) Fault(std::to_string(count) + " instances of the service " + name);
    if (game::PopUpController::IsExist()) {
        const auto& open = game::PopUpController::Instance()->openPopUps;
        for (size_t i = 0; i < open.size(); ++i) {
            game::PopUp* p = open[i].get();
            if (!p) continue;
            if (!p->IsShowed())
                Fault("the pop-up " + p->gameObject().name + " is in the stack but not showing");
            // Each pair is compared once. A pop-up in the stack three times makes three calls to
            // Fault but one log line.
            for (size_t j = i + 1; j < open.size(); ++j)
                if (open[j].get() == p)
                    Fault("the pop-up " + p->gameObject().name + " is in the stack twice");
        }
    }
}

}  // namespace app
