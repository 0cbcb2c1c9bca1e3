/*
 * Keeps the tables of templates, typed assets and loaders, and builds objects from templates. A
 * template is only a builder function: Load runs it once and caches the result as a prototype,
 * while Create runs it again for every copy. Both bracket creation and building with BeginBuild
 * and EndBuild on the current world. Assets made by a loader are tracked apart from registered
 * ones, so that only they can be released.
 */
#include "engine/scene/resources.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/detail/world_hooks.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
// The prototype is a handle, not an owner: once the world destroys the object it reads as null,
// and the next Load builds another.
struct TemplateEntry {
    TemplateBuilder build;
    Ref<GameObject> prototype;
};
// References into a std::map survive insertions, so the entry Load holds stays valid if a builder
// registers further templates.
std::map<std::string, TemplateEntry>& Templates() {
    static std::map<std::string, TemplateEntry> t;
    return t;
}
// "Animals/Taxi" gives "Taxi"; a path without a slash is returned whole.
std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// The outer key records the type that shared_ptr<void> has lost, and Get relies on it to cast back
// to the right one.
std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>>& Resources::Assets() {
    static std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>> a;
    return a;
}

std::map<std::type_index, Resources::AnyLoader>& Resources::Loaders() {
    static std::map<std::type_index, AnyLoader> l;
    return l;
}

std::map<std::type_index, std::set<std::string>>& Resources::Loaded() {
    static std::map<std::type_index, std::set<std::string>> l;
    return l;
}

size_t Resources::ReleaseUnusedLoaded() {
    size_t released = 0;
    for (auto& [type, paths] : Loaded()) {
        auto& byPath = Assets()[type];
        for (auto it = paths.begin(); it != paths.end();) {
            auto asset = byPath.find(*it);
            // A count of 1 means that the table holds the last reference. A path whose asset is
            // already gone is dropped from the set without being counted.
            if (asset == byPath.end() || asset->second.use_count() == 1) {
                if (asset != byPath.end()) {
                    byPath.erase(asset);
                    ++released;
                }
                // Erasing invalidates the iterator, so the loop goes on from the one erase returns
                // and advances by hand only in the other branch.
                it = paths.erase(it);
            } else {
                ++it;
            }
        }
    }
    return released;
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder build) {
    auto& e = Templates()[path];
    e.build = std::move(build);
    // Clears the handle so that the next Load uses the new builder; the old prototype object is
    // not destroyed here.
    e.prototype.reset();
}

bool Resources::HasTemplate(const std::string& path) {
    return Templates().count(path) > 0;
}

GameObject* Resources::Load(const std::string& path) {
    auto it = Templates().find(path);
    if (it == Templates().end()) return nullptr;
    TemplateEntry& e = it->second;
    if (GameObject* p = e.prototype.get()) return p;
    World& w = World::Get();
    w.BeginBuild();
    GameObject* root = GameObject::Create(LastSegment(path));
    // Registered before the builder runs, so the root is already known as a prototype while it is
    // being filled in.
    detail::WorldHooks::RegisterPrototype(w, root);
    root->templatePath_ = path;
    e.build(*root);
    w.EndBuild();
    e.prototype = root;
    return root;
}

std::vector<GameObject*> Resources::LoadAll(const std::string& folder) {
    std::vector<GameObject*> out;
    // The search is pinned to position 0, making it a prefix test: "Animals/" matches
    // "Animals/Taxi" but not "Old/Animals/Taxi". An empty folder matches every template.
    for (auto& [path, e] : Templates())
        if (path.rfind(folder, 0) == 0)
            if (GameObject* p = Load(path)) out.push_back(p);
    return out;
}

GameObject* Resources::Create(const std::string& path, Transform* parent) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Log::Error("The template '" + path + "' does not exist");
        return nullptr;
    }
    World& w = World::Get();
    w.BeginBuild();
    GameObject* root = GameObject::Create(LastSegment(path) + "(Clone)", parent);
    root->templatePath_ = path;
    // The copy comes from the builder, not from the prototype, so changes made to the prototype do
    // not carry over.
    it->second.build(*root);
    w.EndBuild();
    return root;
}

GameObject* Resources::Create(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    if (original->templatePath().empty()) {
        Log::Error("'" + original->name + "' was not made from a template and cannot be copied");
        return nullptr;
    }
    // Only the path is passed on, so the copy starts with the template's settings, not the current
    // state of the original.
    return Create(original->templatePath(), parent);
}

void Resources::Reset(bool all) {
    // Builders stay registered unless all is set, so a later Load can build prototypes in the next
    // world.
    for (auto& [path, e] : Templates()) e.prototype.reset();
    if (all) {
        Templates().clear();
        Assets().clear();
        Loaders().clear();
        Loaded().clear();
    }
}

}  // namespace engine
