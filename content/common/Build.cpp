#include "content/common/Build.hpp"

namespace content {

using namespace engine;

std::shared_ptr<Art> Shapes(std::initializer_list<ArtShape> shapes) {
    auto a = std::make_shared<Art>();
    for (auto& s : shapes) a->Add(s);
    return a;
}

GameObject* ArtObject(const std::string& name, std::shared_ptr<Art> art, Vec3 pos, float ppu, int order,
                      Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(pos);
    auto* d = go->AddComponent<ArtDrawer>();
    d->art = std::move(art);
    d->pixelsPerUnit = ppu;
    d->sortingOrder = order;
    return go;
}

Camera* AddCamera(GameObject& go, Color background) {
    go.tag = "MainCamera";
    go.transform().SetLocalPosition({0, 0, -10});
    auto* cam = go.AddComponent<Camera>();
    cam->backgroundColor = background;
    return cam;
}

Canvas* AddCanvas(GameObject& go, int sortingOrder) {
    auto* c = go.AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

UiRect* Rect(GameObject* go, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size) {
    auto* r = go->GetComponent<UiRect>();
    if (!r) r = go->AddComponent<UiRect>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->pivot = pivot;
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return r;
}

UiRect* Place(GameObject* go, Vec2 anchor, Vec2 pos, Vec2 size) {
    return Rect(go, anchor, anchor, {0.5f, 0.5f}, pos, size);
}

UiText* Text(const std::string& name, Transform* parent, const std::string& text, float size, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* t = go->AddComponent<UiText>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    return t;
}

UiImage* Image(const std::string& name, Transform* parent, std::shared_ptr<Art> art, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* img = go->AddComponent<UiImage>();
    img->art = std::move(art);
    img->color = color;
    img->preserveAspect = img->art != nullptr;
    return img;
}

UiButton* Button(const std::string& name, Transform* parent, std::shared_ptr<Art> face, Vec2 anchor, Vec2 pos,
                 Vec2 size, std::function<void()> onClick) {
    UiImage* img = Image(name, parent, std::move(face));
    Place(&img->gameObject(), anchor, pos, size);
    auto* b = img->gameObject().AddComponent<UiButton>();
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

}  // namespace content
