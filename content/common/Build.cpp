/*
 * Turns short descriptions into finished scene objects: each helper creates or extends a game
 * object, fills in its component and returns it for further changes, except the label helper,
 * which returns nothing. The interface helpers build on each other: a button is an image that is
 * then placed, and every placement ends in Rect, the one function that writes anchors, pivot,
 * position and size.
 */
#include "content/common/Build.hpp"

#include "engine/render/text_drawer.hpp"

namespace content {

using namespace engine;

std::shared_ptr<Art> Shapes(std::initializer_list<ArtShape> shapes) {
    auto a = std::make_shared<Art>();
    for (auto& s : shapes) a->Add(s);
    return a;
}

GameObject* ArtObject(const std::string& name, std::shared_ptr<Art> art, const ArtPlacement& placement) {
    GameObject* go = GameObject::Create(name, placement.parent);
    go->transform().SetLocalPosition(placement.position);
    auto* d = go->AddComponent<ArtDrawer>();
    d->art = std::move(art);
    d->pixelsPerUnit = placement.pixelsPerUnit;
    d->sortingOrder = placement.sortingOrder;
    return go;
}

Camera* AddCamera(GameObject& go, Color background) {
    go.tag = "MainCamera";
    go.transform().SetLocalPosition({0, 0, -10});
    auto* cam = go.AddComponent<Camera>();
    cam->backgroundColor = background;
    return cam;
}

Camera* AddGalleryCamera(Color background) {
    GameObject* camGo = GameObject::Create("Main Camera");
    Camera* cam = AddCamera(*camGo, background);
    cam->orthographic = true;
    // The orthographic size is half the visible height: 720 pixels at 100 a unit are 7.2 units, so
    // 3.6.
    cam->orthographicSize = 3.6f;
    return cam;
}

void WorldLabel(const std::string& text, Vec3 pos, float size, int sortingOrder) {
    GameObject* go = GameObject::Create("Label " + text);
    go->transform().SetLocalPosition(pos);
    auto* t = go->AddComponent<TextDrawer>();
    t->text = text;
    t->lineHeight = size;
    t->fontSize = 40;
    t->color = Color::FromHex("#2b2340");
    t->sortingOrder = sortingOrder;
}

Canvas* AddCanvas(GameObject& go, int sortingOrder) {
    auto* c = go.AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

UiRect* Rect(GameObject* go, const RectLayout& layout) {
    auto* r = go->GetComponent<UiRect>();
    // An existing rectangle is reused, so an element can be laid out again without gaining a
    // second one. Every field is overwritten, including those the caller left at their defaults.
    if (!r) r = go->AddComponent<UiRect>();
    r->SetAnchors(layout.anchorMin, layout.anchorMax);
    r->SetPivot(layout.pivot);
    r->SetAnchoredPosition(layout.anchoredPosition);
    r->SetSizeDelta(layout.sizeDelta);
    return r;
}

UiRect* Place(GameObject* go, const Placement& placement) {
    // With both anchors on one point the size delta is the full size, independent of the parent.
    // The pivot stays at the default centre, so position locates the middle of the element.
    return Rect(go, {.anchorMin = placement.anchor,
                     .anchorMax = placement.anchor,
                     .anchoredPosition = placement.position,
                     .sizeDelta = placement.size});
}

UiRect* FillParent(GameObject* go) {
    // Anchors on opposite corners with a zero size delta give exactly the parent's size, and
    // follow it when it changes.
    return Rect(go, {.anchorMin = {0, 0}, .anchorMax = {1, 1}});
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
    // Tests the member, because the art parameter is empty after the move. An image without art is
    // a plain colour area and may stretch freely.
    img->preserveAspect = img->art != nullptr;
    return img;
}

UiButton* Button(const std::string& name, Transform* parent, std::shared_ptr<Art> face,
                 const Placement& placement, std::function<void()> onClick) {
    UiImage* img = Image(name, parent, std::move(face));
    Place(&img->gameObject(), placement);
    auto* b = img->gameObject().AddComponent<UiButton>();
    // An empty function is not added, since calling one would throw; such a button can get its
    // listener later.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    return b;
}

}  // namespace content
