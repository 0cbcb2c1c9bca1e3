/*
 * Sets a timer on creation and, when it fires, makes one worm, places it at this spot and hands it
 * the path and trail settings. Without a usable template it logs a warning and shows nothing.
 */
#include "game/scenery/WormCurveInfo.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/GameController.hpp"
#include "game/scenery/Worm.hpp"

namespace game {

void WormCurveInfo::OnCreate() {
    lineCurve = gameObject().GetComponent<LineCurve>();
    // The spread is half the delay but at most 5 seconds: a delay of 4 gives 2 to 6, a delay of 30
    // gives 25 to 35.
    float s = std::min(rndShowUpDelay * 0.5f, 5.0f);
    Invoke("ShowUpTheWorm", std::max(engine::Random::Range(rndShowUpDelay - s, rndShowUpDelay + s), 0.0f));
}

void WormCurveInfo::ShowUpTheWorm() {
    std::string path = wormTemplate;
    if (path.empty() && GameController::IsExist()) {
        const auto& all = GameController::Instance()->wormTemplates;
        if (!all.empty())
            path = all[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
    }
    if (path.empty()) {
        engine::Log::Warning(gameObject().Path() + ": no worm template to show");
        return;
    }
    engine::GameObject* go = engine::Resources::Create(path);
    Worm* worm = go ? go->GetComponent<Worm>() : nullptr;
    if (!worm) {
        engine::Log::Warning(gameObject().Path() + ": \"" + path + "\" is not a worm");
        if (go) engine::Destroy(go);
        return;
    }
    go->transform().SetPosition(transform().position());
    go->transform().SetRotation(engine::Quat::Identity());
    // Worm::OnFirstFrame reads the path and the trail settings, so they have to be in place before
    // it runs.
    worm->wormCurveInfo = this;
    worm->useTrail = useTrail;
    worm->lineMaterial = lineMaterial;
}

}  // namespace game
