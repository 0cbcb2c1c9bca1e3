// The living scenery's templates and builders, shared by the play scenes and the scenery test scene:
// worms on their paths, water strips with waves, bubbles that pop, swaying trees, bending grass and
// shadows under things that hop.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "game/scenery/MyParticleSystem.hpp"
#include "game/scenery/ShadowUnder.hpp"
#include "game/scenery/TouchReaction.hpp"
#include "game/scenery/Water2D.hpp"
#include "game/scenery/WormCurveInfo.hpp"

namespace content {

inline constexpr const char* kGreenWormTemplate = "Worms/GreenWorm";
inline constexpr const char* kPinkWormTemplate = "Worms/PinkWorm";
inline constexpr const char* kBubbleTemplate = "Particles/Bubble";
inline constexpr const char* kSparkleTemplate = "Effects/Sparkle";
inline constexpr const char* kTouchSparkleTemplate = "Effects/TouchSparkle";  // a backdrop's answer

// Path time per world unit of every worm path (its LineCurve's speed is the inverse); the worms' speeds
// and part spacing are set to match.
inline constexpr float kWormPathTimePerUnit = 10;

// A decoration that answers a touch with this motion and a friendly sound; the backdrop (sky, meadow,
// sea) answers where nothing else is, with a little burst of stars at the finger.
game::TouchReaction* Reacts(engine::GameObject* go, game::TouchReaction::Kind kind);
game::TouchReaction* Backdrop(engine::GameObject* go);

// Registers the worm, bubble and sparkle templates (and the decorations' sounds).
void RegisterSceneryTemplates();
// The worms a spot without its own template picks from (the game controller's list).
std::vector<std::string> WormTemplates();

struct WormSpotSettings {
    std::string wormTemplate;  // empty: one of the game controller's
    float showUpDelay = 2;     // mean seconds
    bool useTrail = false;
};
// A worm spot at `at` whose path runs through the points (relative to the spot).
game::WormCurveInfo* WormSpot(const std::string& name, engine::Vec3 at, std::vector<engine::Vec3> points,
                              const WormSpotSettings& settings, engine::Transform* parent = nullptr);

struct WaterSettings {
    float width = 16;
    float depth = 2;  // from the bottom edge to the resting top edge
    int columns = 24;
    int sortingOrder = 20;  // the back strip draws just behind
};
// A front water strip centred at `at` (its top edge at at.y) with a darker strip behind it and two
// gentle ambient waves.
game::Water2D* WaterStrip(const std::string& name, engine::Vec3 at, const WaterSettings& settings);

// A bubble system at `at`; with `blowing`, a BubbleBlower on it blows one every spawnPeriod seconds.
game::MyParticleSystem* Bubbles(const std::string& name, engine::Vec3 at, bool blowing);

// A tree whose crown sways in the wind; scale 1 is about 3 world units tall.
engine::GameObject* SwayingTree(const std::string& name, engine::Vec3 at, float scale, int sortingOrder);
// A tuft of grass that bends in the wind; its foot at `at`.
engine::GameObject* GrassTuft(const std::string& name, engine::Vec3 at, float scale, float windPower,
                              int sortingOrder);
// A soft shadow on the ground under owner that shrinks and fades as the owner rises; and its shape, for
// shadows made at run time.
game::ShadowShape GroundShadow(engine::Vec3 shift, engine::Vec2 size, int sortingOrder);
engine::GameObject* ShadowUnder(engine::GameObject& owner, engine::Vec3 shift, engine::Vec2 size,
                                int sortingOrder);

}  // namespace content
