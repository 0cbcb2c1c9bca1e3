/*
 * Copies the front strip's top edge instead of running waves of its own; the texture scroll still
 * comes from the base class.
 */
#include "game/scenery/Water2DBack.hpp"

#include "engine/time/time.hpp"

namespace game {

void Water2DBack::OnCreate() {
    // The base OnCreate is not called: it would build the mesh before the front's density and
    // width are copied, and shift the object left.
    FindMesh();
    if (Water2D* front = frontWater.get()) {
        density = front->density;
        width = front->width;
    }
}

void Water2DBack::OnAfterFrame() {
    WaterMove(static_cast<float>(engine::Time::deltaTime()));
    Water2D* front = frontWater.get();
    if (!front) return;
    for (size_t k = 1; k < vertices.size() && k < front->vertices.size(); k += 2) {
        vertices[k].x = front->vertices[k].x;
        vertices[k].y = front->vertices[k].y + shiftAgainstFrontWater;
    }
    if (mesh && mesh->vertices() != vertices) mesh->Edit().vertices = vertices;
}

}  // namespace game
