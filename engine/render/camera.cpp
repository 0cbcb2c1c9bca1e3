/*
 * Turns view settings and a transform into screen positions, world points and rays, and chooses
 * which camera an object is seen through. Screen conversions go through the camera's own axes,
 * where z is the distance ahead; the view's half height and the aspect then scale x and y to
 * pixels. Nothing is cached: each call reads the current transform, settings and target size, so
 * results follow a resize at once.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/screen.hpp"
#include "engine/scene/dump.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Camera* Camera::main() {
    if (!World::HasCurrent()) return nullptr;
    Camera* fallback = nullptr;
    // A tagged camera wins even when it draws into a texture; only the fallback must draw to the
    // screen.
    for (Camera* c : World::Get().FindAll<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().tag == "MainCamera") return c;
        if (!fallback && !c->targetTexture) fallback = c;
    }
    return fallback;
}

bool Camera::Draws(const GameObject& go) const {
    // The shift is kept to 0..31, since a wider one is undefined: layer 33 tests bit 1.
    if (!(cullingMask & (1u << (static_cast<unsigned>(go.layer) & 31u)))) return false;
    GameObject* root = drawRoot.get();
    return !root || &go == root || go.transform().IsChildOf(&root->transform());
}

void Camera::InstallDumpProjector() {
    TreeDump::SetProjector([]() -> TreeDump::Projector {
        // The cameras are looked up once per projector and held as plain pointers, so a projector
        // must not outlive them.
        Camera* mainCam = main();
        std::vector<Camera*> onScreen;
        if (World::HasCurrent())
            for (Camera* c : World::Get().FindAll<Camera>())
                if (c->isActiveAndEnabled() && !c->targetTexture) onScreen.push_back(c);
        std::stable_sort(onScreen.begin(), onScreen.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        return [mainCam, onScreen](const GameObject& go, Vec3 world) -> std::optional<Vec2> {
            // The main camera when it draws the object, else the first on-screen camera that does; an
            // object no camera draws is placed through the main camera.
            const Camera* c = mainCam && mainCam->Draws(go) ? mainCam : nullptr;
            for (size_t i = 0; !c && i < onScreen.size(); ++i)
                if (onScreen[i]->Draws(go)) c = onScreen[i];
            if (!c) c = mainCam;
            if (!c) return std::nullopt;
            Vec3 s = c->WorldToScreenPoint(world);
            // At or behind a perspective camera the division by depth would mirror the point or
            // blow it up.
            if (!c->orthographic && s.z <= 0) return std::nullopt;
            return Vec2{s.x, s.y};
        };
    });
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}
float Camera::aspect() const {
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vec3 Camera::WorldToView(Vec3 world) const {
    const Transform& t = transform();
    return t.rotation().Inverse() * (world - t.position());
}

Vec3 Camera::ViewToWorld(Vec3 view) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToView(world);
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    // With orthographicSize 5 and 720 pixels of height, a view y of 2.5 gives (0.5 + 1) * 0.5 *
    // 720 = 540.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad) * v.z;
    if (std::fabs(halfH) < 1e-12f) halfH = 1e-12f;
    float halfW = halfH * aspect();
    return {(v.x / halfW + 1) * 0.5f * w, (v.y / halfH + 1) * 0.5f * h, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    // In perspective a screen.z of 0 makes the view zero-sized, so every pixel gives the camera's
    // own position.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad) * screen.z;
    float halfW = halfH * aspect();
    Vec3 v{(screen.x / w * 2 - 1) * halfW, (screen.y / h * 2 - 1) * halfH, screen.z};
    return ViewToWorld(v);
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    // The ray starts on the near plane, not at the camera, and the given screen.z is ignored.
    Vec3 nearPt = ScreenToWorldPoint({screen.x, screen.y, nearClip});
    if (orthographic) return {nearPt, transform().forward().Normalized()};
    Vec3 farPt = ScreenToWorldPoint({screen.x, screen.y, nearClip + 1});
    return {nearPt, (farPt - nearPt).Normalized()};
}

}  // namespace engine
