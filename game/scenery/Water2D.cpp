/*
 * Builds a strip of quads and then moves its top edge every frame. GenerateMesh sets up the
 * vertices together with tmpPowers, one height per column edge, and MoveSurface relies on the two
 * matching. Each frame the texture scrolls, the old heights decay, the wave sources add to them,
 * and the sums go to the top vertices. Growth, fading and decay step per frame, while a source's
 * clock runs on dt.
 */
#include "game/scenery/Water2D.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace game {

using engine::Vec3;

void Water2D::FindMesh() {
    mf = gameObject().GetComponent<engine::MeshDrawer>();
    if (!mf) {
        engine::Log::Warning(gameObject().Path() + ": water has no mesh drawer; adding one");
        mf = gameObject().AddComponent<engine::MeshDrawer>();
    }
    // The drawer gets its own material before it is kept here, or scrolling would also move the
    // texture of others sharing it.
    mf->materialInstance();
    waterMat = mf->material;
}

void Water2D::OnCreate() {
    FindMesh();
    GenerateMesh();
    Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x - 0.5f * width, p.y, p.z});
}

void Water2D::GenerateMesh() {
    if (density < 1) {
        engine::Log::Warning(gameObject().Path() + ": water density must be at least 1; using 1");
        density = 1;
    }
    tmpPowers.assign(static_cast<size_t>(density) + 1, 0.0f);
    mesh = std::make_shared<engine::Mesh>();
    engine::Mesh::Data& shape = mesh->Edit();
    quad_w = width / static_cast<float>(density);
    // A smaller tiling repeats the texture more: width 10 and tiling 0.5 give a span of 5, so u
    // runs from 0 to 2.
    float span = width * tiling;
    vertices.clear();
    for (int k = 0; k <= density; ++k) {
        float x = static_cast<float>(k) * quad_w;
        float u = span != 0 ? x / span : 0;
        // Bottom and top alternate, so the top of edge k is at index 2k + 1; MoveSurface and
        // Water2DBack count on this order.
        vertices.push_back({x, bottom, 0});
        vertices.push_back({x, top, 0});
        shape.uv.push_back({u, 0});
        shape.uv.push_back({u, 1});
    }
    for (int c = 0; c < density; ++c) {
        int b = 2 * c;
        shape.triangles.insert(shape.triangles.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
    }
    shape.vertices = vertices;
    if (mf) mf->mesh = mesh;
}

void Water2D::WaterMove(float dt) {
    if (!waterMat) return;
    engine::Vec2 o = waterMat->mainTextureOffset();
    waterMat->SetMainTextureOffset({o.x + std::sin(waterSpeed * dt), o.y});
}

void Water2D::OnAfterFrame() {
    float dt = static_cast<float>(engine::Time::deltaTime());
    WaterMove(dt);
    MoveSurface(dt);
}

void Water2D::MoveSurface(float dt) {
    if (tmpPowers.empty()) return;
    float keep = 1 - std::clamp(callDownFactor, 0.0f, 1.0f);
    // Heights carry over between frames: at a factor of 0.1 a constant push f settles near 10f,
    // where the tenth lost equals what is added.
    for (float& h : tmpPowers) h *= keep;
    const int last = static_cast<int>(tmpPowers.size()) - 1;
    int marked = -1;
    for (size_t n = 0; n < waveSpots.size(); ++n) {
        WaveSpot& w = *waveSpots[n];
        w.time += dt * w.timeScale;
        if (w.duration > 0 && w.time >= w.duration) {
            w.power -= w.powerFactor * powerFadeOutFactor;
            if (w.power < 0) {
                // One spent source is removed per frame, after the loop so that the indices stay
                // valid. Others keep a negative power and are skipped until their turn.
                marked = static_cast<int>(n);
                continue;
            }
        } else {
            w.power = w.power + w.powerFactor < 0 ? 0 : std::min(w.limmit, w.power + w.powerFactor);
        }
        w.moveFactor += ((w.isMoving ? waveScaleOnMove : 1) - w.moveFactor) * 0.1f;
        int s = static_cast<int>(w.source);
        float P = w.power * w.moveFactor, T = w.time * w.waveSpeed, q = quad_w + 1;
        // A source set outside the strip still keeps its clock, but moves nothing.
        if (s >= 0 && s <= last)
            tmpPowers[static_cast<size_t>(s)] +=
                0.5f * (P * std::cos(w.waveWScale * (T + 1)) / std::max(w.dstFactor, 1.0f) +
                        P * std::cos(w.waveWScale * (T + q)) / std::max(w.dstFactor * q * q * q * q, 1.0f));
        int m = std::min(w.maxCovering, density);
        for (int i = 1; i < m; ++i) {
            // The source's own column was handled above. With quad_w 1 and dstFactor 1 its
            // neighbours lie at r = 2, 3, 4 and get 1/16, 1/81 and 1/256 of the swing.
            float r = q + static_cast<float>(i - 1) * quad_w;
            float f = P * std::cos(w.waveWScale * (r + T)) / std::max(r * r * r * r * w.dstFactor, 1.0f);
            if (s + i >= 0 && s + i <= last) tmpPowers[static_cast<size_t>(s + i)] += f;
            if (s - i >= 0 && s - i <= last) tmpPowers[static_cast<size_t>(s - i)] += f;
        }
    }
    for (int k = 0; k <= last && 2 * k + 1 < static_cast<int>(vertices.size()); ++k)
        vertices[static_cast<size_t>(2 * k + 1)].y = top + tmpPowers[static_cast<size_t>(k)];
    // Still water leaves the mesh as it is, so its drawing is kept.
    if (mesh && mesh->vertices() != vertices) mesh->Edit().vertices = vertices;
    if (marked >= 0) waveSpots.erase(waveSpots.begin() + marked);
}

}  // namespace game
