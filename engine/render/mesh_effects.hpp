// CPU stand-ins for two shader effects a mesh drawer's material may ask for by parameter:
// - "BendScale": bends the mesh sideways like a tuft of grass in the wind. A vertex h above the mesh's
//   lowest point (of the mesh's height H) moves along the object's x by (BendScale − 0.5) × H × (h / H)²,
//   so 0.5 stands straight, the foot stays put and the tip leans most.
// - "_RotateSin" and "_RotateCos": turn the texture coordinates about the texture's centre (0.5, 0.5) by
//   the angle of that sine and cosine (a swirl).
#pragma once

#include "engine/core/math.hpp"

namespace engine {

class Material;
class Mesh;

class MeshEffects {
  public:
    static constexpr const char* kBendScale = "BendScale";
    static constexpr const char* kRotateSin = "_RotateSin";
    static constexpr const char* kRotateCos = "_RotateCos";

    // The effects the material asks of this mesh (none when it has neither parameter).
    static MeshEffects For(const Material& material, const Mesh& mesh);

    Vec3 Bend(Vec3 v) const;   // a position in the mesh's space
    Vec2 Turn(Vec2 uv) const;  // a texture coordinate
    bool bends() const { return bend_; }
    bool turns() const { return turn_; }

  private:
    bool bend_ = false, turn_ = false;
    float lean_ = 0, foot_ = 0, height_ = 1;
    float sin_ = 0, cos_ = 1;
};

}  // namespace engine
