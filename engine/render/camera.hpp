// Cameras: a view from the object's position along its forward axis (+z; negative z is nearer the
// viewer), perspective or orthographic, with conversions between screen pixels (from the lower-left)
// and the world. A camera clears to its background colour and draws every drawer whose object's
// layer is in its culling mask (and, with drawRoot set, only that sub-tree), to the screen or into a
// target texture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f, farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClear clear = CameraClear::SolidColor;
    float depth = 0;                         // cameras draw in increasing depth
    uint32_t cullingMask = ~0u;              // bit n = layer n
    std::shared_ptr<Texture> targetTexture;  // none: the screen
    Ref<GameObject> drawRoot;                // set: only this sub-tree is drawn

    // The scene's main camera: the first active camera tagged "MainCamera", else the first active
    // camera drawing to the screen; nullptr when there is none.
    static Camera* main();
    // Lets object tree dumps place each object on screen through the camera that draws it.
    static void InstallDumpProjector();
    // Whether this camera draws the object: its layer is in the culling mask and it lies under drawRoot.
    bool Draws(const GameObject& go) const;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Pixels from the lower-left (x, y) and distance along the view axis (z).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // screen.z is the distance along the view axis at which the point lies.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec3 screen) const;
    // Into the camera's own axes (x right, y up, z forward), and back.
    Vec3 WorldToView(Vec3 world) const;
    Vec3 ViewToWorld(Vec3 view) const;
};

}  // namespace engine
