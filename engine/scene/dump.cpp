/*
 * Builds a JSON snapshot of the world's scene objects and writes it to a file. Screen positions
 * come from a projector that is installed separately and shared by all dumps; without one, or when
 * it gives no point, an object's "screen" is null.
 */
#include "engine/scene/dump.hpp"

#include <fstream>

#include "engine/platform/screen.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
// A function-local static is constructed on first use, so the projector can be set even during
// static initialisation.
TreeDump::Projector& ProjectorRef() {
    static TreeDump::Projector p;
    return p;
}
}  // namespace

void TreeDump::SetProjector(Projector p) {
    ProjectorRef() = std::move(p);
}

Json TreeDump::Build(long frame) {
    Json objects = Json::array();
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
        if (ProjectorRef()) s = ProjectorRef()(p);
        o["screen"] = s ? Json{s->x, s->y} : Json(nullptr);
        // Runs after the common fields are filled, so a component can add to them or overwrite
        // them.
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
    // Opening truncates an existing file; a missing directory makes it fail and return false.
    std::ofstream f(path);
    if (!f) return false;
    f << Build(frame).dump(1) << "\n";
    return static_cast<bool>(f);
}

}  // namespace engine
