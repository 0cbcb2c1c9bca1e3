// A 2-D water strip: columns of quads whose top edge rises and falls with its wave sources, under a
// scrolling texture. The strip is centred on its object (it moves itself left by half its width).
#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_drawer.hpp"
#include "game/scenery/WaveSpot.hpp"

namespace game {

class Water2D : public engine::Component {
    ENGINE_COMPONENT(Water2D)
  public:
    int density = 10;  // columns
    float bottom = 0;
    float top = 2;
    float width = 10;
    float tiling = 1;  // u = x / (width × tiling)
    float powerFadeOutFactor = 0.1f;
    std::vector<std::shared_ptr<WaveSpot>> waveSpots;
    std::vector<engine::Vec3> vertices;
    engine::Ref<engine::MeshDrawer> mf;
    std::shared_ptr<engine::Mesh> mesh;
    float waterSpeed = 0.05f;
    std::shared_ptr<engine::Material> waterMat;
    std::vector<float> tmpPowers;  // height offset of each top vertex
    float quad_w = 1;
    float callDownFactor = 0.1f;  // fraction of every height offset lost per frame
    float waveScaleOnMove = 3;

    void AddSpot(std::shared_ptr<WaveSpot> waveSpot) {
        if (waveSpot) waveSpots.push_back(std::move(waveSpot));
    }
    void GenerateMesh();
    // The one frame of surface motion, after every per-frame update.
    void WaterMove(float dt);

  protected:
    void OnCreate() override;
    void OnAfterFrame() override;
    // Finds the mesh holder (adding one if missing) and its own material.
    void FindMesh();

  private:
    void MoveSurface(float dt);
};

}  // namespace game
