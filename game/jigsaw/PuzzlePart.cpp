/*
 * Moves one piece through its uncover, its hooked flight home and its plain flight, which OnFrame
 * checks in that order, running one per frame. UncoverMe raises both unlocking and isHook, so the
 * hooked flight waits until the uncover has ended. The scatter form of ShootMe works out a spot in
 * view and hands it to the flight form, which stores the target that OnFrame eases towards. A
 * plain flight needs isShooted_ set and isUnlocked_ clear. The viewRoom found while scattering
 * also limits the drift of a later uncover.
 */
#include "game/jigsaw/PuzzlePart.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/json.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/flow/TouchLocalController.hpp"
#include "game/jigsaw/BuildedPuzzleHolder.hpp"

namespace game {

using engine::Quat;
using engine::Random;
using engine::Vec2;
using engine::Vec3;

namespace {

using engine::Clamp01;

// Easing factors multiplied by this cover more of the way in a longer frame.
float FrameScale() {
    return engine::FrameSixtieths(engine::Time::deltaTime());
}

}  // namespace

void PuzzlePart::OnCreate() {
    myRenderer = gameObject().GetComponent<engine::MeshDrawer>();
}

// Run it once per mesh: it reads the coordinates it overwrites, so a second call would map them
// again. In a 3-wide grid with border 0.1, the middle of column 1 (uv.x = 0.5) becomes 0.1 + 0.8 *
// 1.5 / 3 = 0.5.
void PuzzlePart::CalculateUV(Vec2 gridSize, Vec2 gridPos, float border) {
    engine::MeshDrawer* drawer =
        myRenderer ? myRenderer.get() : gameObject().GetComponent<engine::MeshDrawer>();
    if (!drawer || !drawer->mesh || gridSize.x <= 0 || gridSize.y <= 0) return;
    // Each piece edits its own copy, since the mesh is held by shared pointer and other pieces may
    // draw from it.
    auto own = std::make_shared<engine::Mesh>(*drawer->mesh);
    const float inside = 1 - 2 * border;
    for (Vec2& uv : own->Edit().uv) {
        uv.x = border + inside * (gridPos.x + uv.x) / gridSize.x;
        uv.y = border + inside * (gridPos.y + uv.y) / gridSize.y;
    }
    drawer->mesh = std::move(own);
}

void PuzzlePart::PlacePuzzleTo(Vec3 placedPos) {
    transform().SetLocalPosition(placedPos);
    transform().SetLocalRotation(Quat::Identity());
    // Stops a flight in progress, which would otherwise pull the piece away from placedPos on the
    // next frame.
    isShooted_ = false;
    // OnFrame keeps turning the piece towards angle, so a leftover wobble would tilt it again.
    angle = 0;
    SetEnabled(true);
}

void PuzzlePart::ShootMe(Vec3 from, Vec3 to, float /*unusedSpeed*/, ShootEndCallBack callBack) {
    shootEndCallBack = std::move(callBack);
    shootTime = 0;
    shootFrom = from;
    shootTo = {to.x, to.y, 0};
    isShooted_ = true;
    transform().SetLocalPosition(from);
    if (shootEndCallBack && isUnlocked_) {
        // Moved out and cleared before the call, so that a callback starting another flight can
        // store a new one without losing it.
        ShootEndCallBack call = std::move(shootEndCallBack);
        shootEndCallBack = nullptr;
        call(this);
    }
}

int PuzzlePart::ScatterFactor(int screenWidth, int screenHeight) {
    // Integer division: 2520 x 1080 gives 2, while a portrait 1080 x 1920 gives 0 and is raised to
    // 1.
    return screenHeight > 0 ? std::max(screenWidth / screenHeight, 1) : 1;
}

Vec2 PuzzlePart::KeepOnScreen(Vec2 p, float X, float Y) {
    // A screen smaller than the margins leaves no room: everything goes to the middle.
    X = std::max(X, 0.0f);
    Y = std::max(Y, 0.0f);
    p.x = std::clamp(p.x, -X, X);
    p.y = std::clamp(p.y, -Y, Y);
    // With X = 8 and Y = 4 the corner area is x < -1.3 and y < -0.3, so (-5, -3.9) moves up to
    // (-5, -0.3).
    if (p.x < kFreeCornerWidth - X && p.y < kFreeCornerHeight - Y) p.y = kFreeCornerHeight - Y;
    return p;
}

void PuzzlePart::ShootMe(float radius, TouchLocalController* touch, bool isGameOnly) {
    engine::Transform& t = transform();
    const Vec3 p0 = t.localPosition();
    const float r = Random::Range(0.8f * radius, 1.2f * radius);
    // The piece leaves along the line from the board's centre through its home, give or take 0.2
    // radians. A piece at the exact centre has no direction; atan2 gives 0 and it goes right.
    const float theta = std::atan2(p0.y, p0.x) + Random::Range(-0.2f, 0.2f);
    const int k = ScatterFactor(engine::Screen::width(), engine::Screen::height());
    const float depth = t.position().z;
    // Without a touch controller the corner is so far off that the limits have no practical
    // effect.
    Vec3 corner{1e6f, 1e6f, depth};
    if (touch)
        corner = touch->GetTapOnPlane(
            {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0},
            {0, 0, -1}, depth);
    if (isGameOnly) {
        // A new piece starts with isHook true and hookedTime 1; left so, the next OnFrame would
        // put a game piece straight at hookedPos instead of letting it fly.
        isHook = false;
        SetEnabled(true);
        isUnlocked_ = false;
        isGamePuzzle = true;
    }
    // The piece is put at the candidate spot just to let its transform convert between local and
    // world; the closing ShootMe sets it back to p0 before the flight.
    t.SetLocalPosition({r * std::cos(theta) * static_cast<float>(k), r * std::sin(theta), p0.z});
    Vec3 w = t.position();
    const float m = 0.66f * t.localScale().y + borderShift;
    viewRoom = {corner.x - m, corner.y - m};
    // Lifted nearer the viewer while it is uncovered, the whole piece must still be seen: the room is
    // also what the screen shows at that depth, less the piece's reach.
    if (touch) {
        const engine::Transform* parent = t.parent();
        // With the default unlockZDst of -1, NearestLiftZ is -1 - 0.25 - 0.5 = -1.75.
        const Vec3 nearLocal{p0.x, p0.y, NearestLiftZ()};
        const float nearZ = parent ? parent->TransformPoint(nearLocal).z : nearLocal.z;
        const Vec3 nearCorner = touch->GetTapOnPlane(
            {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0},
            {0, 0, -1}, std::min(nearZ, depth));
        const float reach = Reach();
        // A piece too big to be seen whole at its lift anyway keeps the plain margins on that axis.
        const Vec2 lifted{nearCorner.x - reach, nearCorner.y - reach};
        if (lifted.x > 0) viewRoom.x = std::min(viewRoom.x, lifted.x);
        if (lifted.y > 0) viewRoom.y = std::min(viewRoom.y, lifted.y);
    }
    Vec2 kept = KeepOnScreen({w.x, w.y}, viewRoom.x, viewRoom.y);
    t.SetPosition({kept.x, kept.y, w.z});
    Vec3 target = t.localPosition();
    ShootMe(p0, target, 0, nullptr);
}

void PuzzlePart::UncoverMe() {
    if (!uncoverEffect && !uncoverEffectTemplate.empty())
        if (engine::GameObject* fx = engine::Resources::Create(uncoverEffectTemplate))
            uncoverEffect = fx->GetComponent<engine::ParticleEffect>();
    if (engine::ParticleEffect* fx = uncoverEffect.get()) {
        fx->transform().SetParent(&transform(), false);
        fx->burstCount = std::min(fx->burstCount, kMaxUncoverParticles);
        fx->emissionRate = 0;
        fx->Play();
    }
    // Stays 0 during the uncover, because OnFrame returns before the hook branch while unlocking
    // is set.
    hookedTime = 0;
    unlocking = true;
    isHook = true;
    wasUncovered = true;
    // A default of -1 gives a lift between -1.25 and -0.75; NearestLiftZ counts on this same
    // spread.
    unlockZDst = Random::Range(unlockZDstDefault - kUnlockZSpread, unlockZDstDefault + kUnlockZSpread);
    rndHoock = transform().localPosition() +
               Vec3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-0.1f, 0.5f)};
    // A piece by the screen's edge drifts inwards rather than out of view.
    if (engine::Transform* parent = transform().parent()) {
        const Vec2 room{std::max(viewRoom.x, 0.0f), std::max(viewRoom.y, 0.0f)};
        Vec3 w = parent->TransformPoint(rndHoock);
        w.x = std::clamp(w.x, -room.x, room.x);
        w.y = std::clamp(w.y, -room.y, room.y);
        const Vec3 kept = parent->InverseTransformPoint(w);
        // The lift has its own target, so the depth from the round trip through the world is
        // dropped.
        rndHoock = {kept.x, kept.y, rndHoock.z};
    }
}

// Depth is left out because a turn about the view axis does not change it, and fabs is needed
// because BuildPuzzle mirrors x with a negative scale. A bare square at scale 0.8 reaches
// sqrt(0.5) * 0.8, about 0.57.
float PuzzlePart::Reach() const {
    const engine::MeshDrawer* drawer = myRenderer.get();
    float r2 = 0.5f;  // a bare unit square's corner, squared
    if (drawer && drawer->mesh)
        for (Vec3 v : drawer->mesh->vertices()) r2 = std::max(r2, v.x * v.x + v.y * v.y);
    const Vec3 s = transform().worldScale();
    return std::sqrt(r2) * std::max(std::fabs(s.x), std::fabs(s.y));
}

void PuzzlePart::SetColour(float hue, float brightness, float saturation, float contrast) {
    engine::MeshDrawer* drawer = myRenderer.get();
    if (!drawer) return;
    engine::Material& m = drawer->materialInstance();
    m.SetFloat("_Hue", hue);
    m.SetFloat("_Brightness", brightness);
    m.SetFloat("_Saturation", saturation);
    m.SetFloat("_Contrast", contrast);
}

void PuzzlePart::OnFrame() {
    engine::Transform& t = transform();
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const float f = FrameScale();
    if (unlocking) {
        unlockingTime += dt;
        const float time = unlockingTime;
        const float a = unlockRotateCurve.Evaluate(time);
        // The wobble narrows from 70 degrees either way at the start to 35 after one second.
        const float m = (2 - time) * 35;
        angle = Random::Range(-m, m);
        Vec3 p = t.localPosition();
        p.x += (rndHoock.x - p.x) * 0.1f;
        p.y += (rndHoock.y - p.y) * 0.1f;
        // The pull towards the lift fades out as time nears 1: at 0.5 a frame covers 15% of what
        // remains.
        p.z += (unlockZDst - p.z) * Clamp01((1 - time) * 0.3f);
        t.SetLocalPosition(p);
        Quat turned = Quat::LerpUnclamped(t.localRotation(), Quat::AngleAxis(a, {0, 1, 0}), time * 0.5f);
        t.SetLocalRotation(Quat::LerpUnclamped(turned, Quat::AngleAxis(angle, {0, 0, 1}), 0.2f * f));
        if (time > puzzleChangeColorThreshold)
            if (engine::MeshDrawer* drawer = myRenderer.get()) {
                engine::Material& mat = drawer->materialInstance();
                float k = Clamp01(0.2f * f);
                float b = mat.GetFloat("_Brightness", 0), s = mat.GetFloat("_Saturation", 1);
                mat.SetFloat("_Brightness", b + (0 - b) * k);
                mat.SetFloat("_Saturation", s + (1 - s) * k);
            }
        if (time > 1) {
            unlockingTime = 0;
            // The effect is used up; the next UncoverMe makes a new one from the template.
            if (engine::ParticleEffect* fx = uncoverEffect.get()) engine::Destroy(&fx->gameObject());
            uncoverEffect = nullptr;
            angle = 0;
            unlocking = false;
            // The easing above comes close to the normal colour without reaching it, so the exact
            // values are set here.
            SetColour(kNormalHue, kNormalBrightness, kNormalSaturation, kNormalContrast);
        }
        return;
    }
    if (isHook) {
        hookedTime += dt;
        const float h = hookedTime;
        if (h >= 1) {
            // A game piece stays enabled at its home, while another kind of piece switches itself
            // off on arrival.
            if (isGamePuzzle) {
                isHook = false;
                t.SetLocalPosition(hookedPos);
                t.SetLocalRotation(Quat::Identity());
            } else {
                SetEnabled(false);
                isHook = false;
            }
        } else if (h < 0.1f) {
            Vec3 p = t.localPosition();
            // The difference is simply -0.5, so each frame lifts the piece towards the viewer: at
            // h = 0.04 by 0.5 * 0.1 = 0.05.
            p.z += ((p.z - 0.5f) - p.z) * Clamp01(h * 2.5f);
            t.SetLocalPosition(p);
            t.SetLocalRotation(Quat::Slerp(t.localRotation(), Quat::Identity(), Clamp01(0.2f * f)));
        } else {
            BuildedPuzzleHolder* block = hookedBlock.get();
            Vec3 target = block ? block->transform().TransformPoint(hookedPos) : hookedPos;
            Quat rot = block ? block->transform().rotation() : Quat::Identity();
            // The share covered grows with h, from a quarter at 0.1 to all of it at 0.4, so the
            // piece arrives well before the limit of 1.
            t.SetPosition(Vec3::Lerp(t.position(), target, Clamp01(h * 2.5f)));
            t.SetRotation(Quat::Slerp(t.rotation(), rot, Clamp01(0.2f * f)));
            // Close enough counts as arrived: the next frame takes the h >= 1 branch and finishes
            // the flight.
            if (Vec3::Distance(t.position(), target) < 0.1f) hookedTime = 1;
        }
        return;
    }
    t.SetLocalRotation(Quat::Slerp(t.localRotation(), Quat::AngleAxis(angle, {0, 0, 1}), Clamp01(speed * f)));
    if (isShooted_ && !isUnlocked_) {
        shootTime += dt;
        // The flight gets a little faster each frame; ShootMe does not reset speed, so the gain
        // carries over to later flights.
        speed += 0.001f;
        t.SetLocalPosition(Vec3::Lerp(t.localPosition(), shootTo, Clamp01(speed * f)));
        // Easing alone would not land exactly, so the flight ends after one second or within 0.02
        // and snaps to the target.
        if (shootTime >= 1 || Vec3::Distance(t.localPosition(), shootTo) < 0.02f) {
            isShooted_ = false;
            t.SetLocalPosition(shootTo);
            if (shootEndCallBack) {
                ShootEndCallBack call = std::move(shootEndCallBack);
                shootEndCallBack = nullptr;
                call(this);
            }
        }
    }
}

void PuzzlePart::DescribeForDump(engine::Json& object) const {
    // UncoverMe sets this as the uncover begins, so a dump can report true before the piece is
    // home.
    object["uncovered"] = wasUncovered;
}

}  // namespace game
