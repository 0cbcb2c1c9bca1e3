#include "engine/anim/clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/color_target.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

AnimationClip& AnimationClip::Add(std::string path, ClipProperty property, AnimationCurve curve) {
    tracks.push_back(ClipTrack{std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string method) {
    events.push_back(ClipEvent{time, std::move(method)});
    // The order is kept on every add because players send events in list order. The stable sort
    // leaves events at the same time in the order they were added.
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return *this;
}

float AnimationClip::duration() const {
    // A positive length overrides the curves, so a clip can hold after its last key or be cut
    // short. Otherwise the latest curve end counts, and a clip without tracks lasts 0.
    if (length > 0) return length;
    float d = 0;
    for (const ClipTrack& t : tracks) d = std::max(d, t.curve.endTime());
    return d;
}

float AnimationClip::LocalTime(float playTime) const {
    float d = duration();
    if (d <= 0 || playTime <= 0) return 0;
    switch (wrapMode) {
        case WrapMode::Once:
            return std::min(playTime, d);
        case WrapMode::Loop:
            // Exactly at d this gives 0, the first pose, where Once gives the last.
            return std::fmod(playTime, d);
        case WrapMode::PingPong: {
            // One cycle is forth and back, 2 * d. With d = 2, time 3 plays back at 4 - 3 = 1, and
            // time 5 wraps to 1 going forth again.
            float p = std::fmod(playTime, 2 * d);
            return p <= d ? p : 2 * d - p;
        }
    }
    return 0;
}

namespace {

// The channels one object gets in one sample, gathered so each property is written once.
struct Pose {
    // The flags record which channels have a track. Values alone could not tell an animated 0 from
    // an untouched channel.
    Transform* target = nullptr;
    bool pos[3] = {}, rot[3] = {}, scl[3] = {}, col[4] = {}, act = false;
    float p[3] = {}, r[3] = {}, s[3] = {}, c[4] = {};
    float active = 1;
};

ColorTarget* FindColorTarget(GameObject& go) {
    for (auto& comp : go.components())
        if (auto* ct = dynamic_cast<ColorTarget*>(comp.get())) return ct;
    return nullptr;
}

}  // namespace

void AnimationClip::Sample(Transform& root, float t) const {
    // Most clips move a few objects: their poses sit on the stack (a sample may run inside another, when
    // switching an object on wakes an animator), more go to the heap.
    constexpr size_t kInline = 16;
    Pose inlinePoses[kInline];
    std::vector<Pose> heapPoses;
    size_t count = 0;
    auto poseAt = [&](size_t i) -> Pose& { return i < kInline ? inlinePoses[i] : heapPoses[i - kInline]; };
    for (const ClipTrack& track : tracks) {
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) continue;
        Pose* it = nullptr;
        for (size_t i = 0; i < count && !it; ++i)
            if (poseAt(i).target == target) it = &poseAt(i);
        if (!it) {
            if (count >= kInline) heapPoses.emplace_back();
            it = &poseAt(count++);
            it->target = target;
        }
        float v = track.curve.Evaluate(t);
        int k = static_cast<int>(track.property);
        if (k <= 2) {
            it->pos[k] = true, it->p[k] = v;
        } else if (k <= 5) {
            it->rot[k - 3] = true, it->r[k - 3] = v;
        } else if (k <= 8) {
            it->scl[k - 6] = true, it->s[k - 6] = v;
        } else if (track.property == ClipProperty::Active) {
            it->act = true, it->active = v;
        } else {
            it->col[k - 10] = true, it->c[k - 10] = v;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Pose& p = poseAt(i);
        Transform& tr = *p.target;
        if (p.pos[0] || p.pos[1] || p.pos[2]) {
            Vec3 lp = tr.localPosition();
            tr.SetLocalPosition(
                {p.pos[0] ? p.p[0] : lp.x, p.pos[1] ? p.p[1] : lp.y, p.pos[2] ? p.p[2] : lp.z});
        }
        if (p.rot[0] || p.rot[1] || p.rot[2]) {
            // Axes the clip leaves alone keep what the object has; a z-only clip on an unturned object
            // reads back x = y = 0 and stays in the screen plane.
            Vec3 e = (p.rot[0] && p.rot[1] && p.rot[2]) ? Vec3{} : tr.localEulerAngles();
            tr.SetLocalEulerAngles(
                {p.rot[0] ? p.r[0] : e.x, p.rot[1] ? p.r[1] : e.y, p.rot[2] ? p.r[2] : e.z});
        }
        if (p.scl[0] || p.scl[1] || p.scl[2]) {
            Vec3 ls = tr.localScale();
            tr.SetLocalScale({p.scl[0] ? p.s[0] : ls.x, p.scl[1] ? p.s[1] : ls.y, p.scl[2] ? p.s[2] : ls.z});
        }
        if (p.col[0] || p.col[1] || p.col[2] || p.col[3]) {
            if (ColorTarget* ct = FindColorTarget(tr.gameObject())) {
                Color c = ct->GetColor();
                if (p.col[0]) c.r = p.c[0];
                if (p.col[1]) c.g = p.c[1];
                if (p.col[2]) c.b = p.c[2];
                if (p.col[3]) c.a = p.c[3];
                ct->SetColor(c);
            }
        }
        // Last: switching an object off may wake or stop components, and nothing above needs it on.
        if (p.act) {
            bool on = p.active > 0.5f;
            if (tr.gameObject().activeSelf() != on) tr.gameObject().SetActive(on);
        }
    }
}

}  // namespace engine
