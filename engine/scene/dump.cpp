/*
 * Builds a JSON snapshot of the scene objects and writes it to a file. Build asks the stored maker
 * for a projector, then turns each object the world lists into one record, with DrawnRect
 * supplying the screen box and the components adding their own fields last. SetProjector must run
 * beforehand for the dump to hold screen positions; without it they are null.
 */
#include "engine/scene/dump.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/platform/screen.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
// Holds an empty function until SetProjector fills it; Build tests for that before calling.
TreeDump::ProjectorMaker& ProjectorRef() {
    static TreeDump::ProjectorMaker m;
    return m;
}

// The turn of the object's x axis in the screen's plane, in (-180, 180]: what a flat drawing shows.
float DegreesAboutZ(const Transform& t) {
    Vec3 r = t.right();
    // A right axis of (0, 1, 0) gives 90. Only the ratio and signs of x and y count, so an axis
    // tilted out of the plane still yields an angle.
    return std::atan2(r.y, r.x) * kRad2Deg;
}

// The screen box of the world boxes the object's own components draw; null when they draw nothing
// or a corner lies behind the camera.
Json DrawnRect(const GameObject& go, const TreeDump::Projector& project) {
    if (!project || !go.activeInHierarchy()) return nullptr;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (auto& c : go.components()) {
        Bounds b;
        if (!c->isActiveAndEnabled() || !c->GetDrawnBounds(b)) continue;
        const Vec3 lo = b.min(), hi = b.max();
        // The three bits of i pick the corner: 5 is binary 101, so it takes hi.x, lo.y and hi.z.
        // All eight are projected because any of them may be outermost on screen.
        for (int i = 0; i < 8; ++i) {
            std::optional<Vec2> s =
                project(go, {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
            if (!s) return nullptr;
            // The first corner replaces the zeros instead of being compared with them; otherwise
            // corners at 300 and 500 would give a box from 0 to 500.
            x0 = any ? std::min(x0, s->x) : s->x;
            y0 = any ? std::min(y0, s->y) : s->y;
            x1 = any ? std::max(x1, s->x) : s->x;
            y1 = any ? std::max(y1, s->y) : s->y;
            any = true;
        }
    }
    return any ? Json{x0, y0, x1, y1} : Json(nullptr);
}
}  // namespace

void TreeDump::SetProjector(ProjectorMaker m) {
    ProjectorRef() = std::move(m);
}

Json TreeDump::Build(long frame) {
    Json objects = Json::array();
    const Projector project = ProjectorRef() ? ProjectorRef()() : Projector{};
    for (GameObject* go : World::Get().AllSceneObjects()) {
        Json o;
        o["path"] = go->Path();
        o["name"] = go->name;
        o["active"] = go->activeInHierarchy();
        Json comps = Json::array();
        for (auto& c : go->components()) comps.push_back(c->TypeName());
        o["components"] = comps;
        Vec3 p = go->transform().position();
        o["world"] = {p.x, p.y, p.z};
        std::optional<Vec2> s;
        if (project) s = project(*go, p);
        o["screen"] = s ? Json{s->x, s->y} : Json(nullptr);
        // The key is left out when nothing is drawn, whereas "screen" is always present and may be
        // null.
        if (Json drawn = DrawnRect(*go, project); !drawn.is_null()) o["drawn"] = std::move(drawn);
        o["rotation"] = DegreesAboutZ(go->transform());
        Vec3 k = go->transform().worldScale();
        o["scale"] = {k.x, k.y, k.z};
        for (auto& c : go->components()) c->DescribeForDump(o);
        objects.push_back(std::move(o));
    }
    Json d;
    d["frame"] = frame;
    d["screen"] = {Screen::width(), Screen::height()};
    d["dpi"] = Screen::dpi();
    d["objects"] = std::move(objects);
    return d;
}

bool TreeDump::Write(const std::string& path, long frame) {
    std::ofstream f(path);
    // A path that cannot be opened fails here, before the tree is walked.
    if (!f) return false;
    f << Build(frame).dump(1) << "\n";
    return static_cast<bool>(f);
}

}  // namespace engine
