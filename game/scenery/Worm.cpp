/*
 * Moves a chain of parts along a path by one number, time, which counts up from 0 to the path's
 * duration in both directions. OnFirstFrame builds the parts, then the trail that hangs on the
 * head, then may start the crawl. EndAction sets a timer that calls StartAction again, OnFrame
 * advances the squeeze phase and time, and PlaceParts turns them into positions and headings. The
 * trail grows by a repeating call to AddPos until CancelTrailBuild stops it.
 */
#include "game/scenery/Worm.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/scene/resources.hpp"
#include "engine/time/time.hpp"
#include "game/scenery/WormCurveInfo.hpp"

namespace game {

using engine::Vec2;
using engine::Vec3;

Worm::Worm() {
    RegisterMethod("StartAction", [this] { StartAction(); });
    RegisterMethod("AddPos", [this] { AddPos(); });
}

void Worm::OnFirstFrame() {
    Vec3 at = transform().position();
    parts.clear();
    for (int i = 0; i < std::max(partsCount, 0); ++i) {
        const std::string& path = i == 0 ? headTemplate : bodyTemplate;
        engine::GameObject* part = engine::Resources::Create(path);
        if (part) {
            part->transform().SetPosition(at);
            part->transform().SetRotation(engine::Quat::Identity());
            part->transform().SetParent(&transform(), true);
            part->layer = gameObject().layer;
            if (i == 0) {
                part->transform().SetPosition(at - Vec3{0, 0, 0.01f});
                headStartScale = part->transform().localScale();
            }
        }
        // A part that could not be created still takes its slot, so an index keeps its place in
        // the chain; code using parts must check for null.
        parts.emplace_back(part);
    }
    if (!wormCurveInfo)
        engine::Log::Warning(gameObject().Path() + ": a worm without a path stays where it is");
    if (useTrail) SetLineTrail();
    if (forceStart) StartAction();
}

void Worm::StartAction() {
    // Drops a waiting wake-up, so an early start does not leave a second call that would later
    // speed the worm up.
    CancelInvoke("StartAction");
    if (startAction()) {
        speedUpFactor = std::min(speedUpFactor + 1, maxSpeedUpFactor);
        return;
    }
    speedUpFactor = 1;
    SetStartAction(true);
    time = 0;
    squeezeTime = 0;
    // The flag begins true, so the first crawl runs forward and each later one turns round.
    isCurveInverted = !isCurveInverted;
}

void Worm::EndAction() {
    SetStartAction(false);
    Invoke("StartAction", engine::Random::Range(rndStandperiod.x, rndStandperiod.y));
}

void Worm::SetCustomTime(float progress) {
    float duration = wormCurveInfo ? wormCurveInfo->time() : 0;
    // With duration 10 and progress 0.5, a factor of 1 becomes 2 at time 3; at time 7 it would
    // fall to 0 and is held at 0.5.
    speedUpFactor += time < duration * progress ? 1.0f : -1.0f;
    speedUpFactor = std::clamp(speedUpFactor, 0.5f, 3.0f);
}

void Worm::OnFrame() {
    WormCurveInfo* spot = wormCurveInfo.get();
    if (!spot || !spot->lineCurve || parts.empty()) return;
    float dt = static_cast<float>(engine::Time::deltaTime());
    float duration = spot->time();
    bool crawling = startAction();
    if (crawling) squeezeTime += dt * squeeseSpeed * speedUpFactor;
    float a = std::fabs(std::sin(squeezeTime));
    // At a = 0 the worm moves at full speed; at a = 1 it stands still and bulges most, which gives
    // the inch-worm pulse.
    float v = speedUpFactor * speed * (1 - a);
    if (crawling) time += v * dt;
    if (engine::GameObject* head = parts[0].get()) {
        // Scaled from the stored start scale, not the current one, so the factor does not build up
        // from frame to frame.
        float c = static_cast<float>(isCurveInverted ? -spot->wormColliderScale : spot->wormColliderScale);
        head->transform().SetLocalScale({headStartScale.x * c, headStartScale.y, headStartScale.z});
    }
    // Braking starts about half a second from the end at the current speed; the floor of 0.25
    // keeps the factor from fading to nothing before the worm arrives.
    if (duration - time <= v * 0.5f) speedUpFactor = std::max(speedUpFactor * 0.9f, 0.25f);  // brakes
    if (duration - time <= 5) CancelTrailBuild();
    // Only a crawl that arrives ends: a resting worm must not pile up one wake-up call per frame.
    if (crawling && time >= duration) EndAction();
    PlaceParts(a, duration);
}

void Worm::PlaceParts(float a, float duration) {
    const WormCurveInfo& spot = *wormCurveInfo;
    engine::GameObject* head = parts.front().get();
    engine::GameObject* tail = parts.back().get();
    Vec2 d = head && tail ? (head->transform().position() - tail->transform().position()).xy() : Vec2{};
    d = d.Length() > 0.00001f ? d / d.Length() : Vec2{};
    // The sign of d.x picks the perpendicular that points upwards, so the bulge keeps its side
    // when the worm crawls back.
    Vec2 u = d.x > 0 ? Vec2{-d.y, d.x} : (d.x < 0 ? Vec2{d.y, -d.x} : d);
    prevUp += (Vec3(u) - prevUp) * 0.05f;

    int n = static_cast<int>(parts.size());
    for (int i = 0; i < n; ++i) {
        // By default parts follow 0.1 of path time apart, drawn in to 0.095 at full squeeze: at
        // time 3 the third part is then at 2.81, or on the way back, with duration 10, at 7.19.
        float p = time - (1 - 0.05f * a) * dstAlongParts * static_cast<float>(i);
        if (isCurveInverted) p = duration - p;
        Vec3 q = spot.lineCurve->GetPoint(p);
        if (engine::GameObject* part = parts[static_cast<size_t>(i)].get()) {
            engine::Transform& tr = part->transform();
            float bulge = a * spot.squeezeDirection * static_cast<float>(BulgeRank(i, n)) * squeezeUpFactor;
            tr.SetPosition({q.x + bulge * prevUp.x, q.y + bulge * prevUp.y, tr.position().z});
            // prev_np holds the path point of the part handled before this one, and for the head
            // that of the last part in the previous frame, so the loop's order matters.
            float heading = (isCurveInverted ? spot.angleShift - 180 : spot.angleShift) +
                            std::atan2(q.y - prev_np.y, q.x - prev_np.x) * engine::kRad2Deg + 360;
            qToTmp = engine::Quat::AngleAxis(std::fmod(heading, 360.0f), {0, 0, 1});
            tr.SetRotation(engine::Quat::Slerp(tr.rotation(), qToTmp, 0.2f));
        }
        prev_np = q;
    }
}

void Worm::SetLineTrail() {
    engine::GameObject* head = parts.empty() ? nullptr : parts.front().get();
    if (!head) return;
    if (!trailHeadTemplate.empty()) {
        trailHead = engine::Resources::Create(trailHeadTemplate, &head->transform());
        if (trailHead) trailHead->transform().SetLocalPosition({-0.1f, 0, 0});
    }
    engine::GameObject* lineGo = engine::GameObject::Create("LineRanderer");
    lineGo->transform().SetPosition(head->transform().position());
    lineGo->transform().SetParent(&head->transform(), true);
    lineGo->transform().SetLocalPosition({0, 0, -0.1f});
    auto* line = lineGo->AddComponent<engine::LineDrawer>();
    line->points = pos;
    line->SetWidth(0.35f);
    line->sortingLayer = kWormLayer;
    line->sortingOrder = 0;
    trailLine = line;
    // The parts' own pictures only: the line and the sparkle hang below the head and keep their order.
    for (auto& part : parts)
        if (engine::Drawer* drawer = part ? part->GetComponent<engine::Drawer>() : nullptr) {
            drawer->sortingLayer = kWormLayer;
            drawer->sortingOrder = 2;
        }
    line->material = lineMaterial;
    line->materialInstance().SetMainTextureScale({1, 1});
    CancelInvoke("AddPos");
    InvokeEvery("AddPos", 0.05, 0.05);
}

void Worm::AddPos() {
    engine::GameObject* head = parts.empty() ? nullptr : parts.front().get();
    if (!head) return;
    Vec3 at = head->transform().position();
    float a = pos.empty() ? 0 : Vec3::Distance(pos.back(), at);
    // Steps under 0.1 are skipped, so a resting worm adds no points.
    if (!pos.empty() && a < 0.1f) return;
    dstTotal += a;
    pos.push_back(at);
    if (engine::LineDrawer* line = trailLine.get()) {
        // The repeat count grows with the length, so the texture is not stretched: 2.5 units at
        // factor 4 give 10 repeats.
        line->materialInstance().SetMainTextureScale({scaleFactor * dstTotal, 1});
        line->SetPositions(pos);
    }
}

void Worm::CancelTrailBuild() {
    if (!useTrail) return;
    CancelInvoke("AddPos");
    if (isFirstTrailBuild) {
        if (engine::GameObject* sparkle = trailHead.get()) {
            sparkle->transform().SetParent(nullptr, true);
            for (auto* effect : sparkle->GetComponentsInChildren<engine::ParticleEffect>(true))
                effect->Stop();
        }
    }
    // OnFrame calls this again on every frame near a crawl's end; the flag lets the sparkle be
    // detached and stopped on the first call only.
    isFirstTrailBuild = false;
}

}  // namespace game
