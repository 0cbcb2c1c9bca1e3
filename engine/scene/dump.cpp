#include "engine/scene/dump.hpp"

#include <cmath>
#include <fstream>

#include "engine/platform/screen.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
TreeDump::ProjectorMaker& ProjectorRef() {
    static TreeDump::ProjectorMaker m;
    return m;
}

// The turn of the object's x axis in the screen's plane, in (-180, 180]: what a flat drawing shows.
float DegreesAboutZ(const Transform& t) {
    Vec3 r = t.right();
    return std::atan2(r.y, r.x) * kRad2Deg;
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
        if (project) s = project(*go);
        o["screen"] = s ? Json{s->x, s->y} : Json(nullptr);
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
    if (!f) return false;
    f << Build(frame).dump(1) << "\n";
    return static_cast<bool>(f);
}

}  // namespace engine
