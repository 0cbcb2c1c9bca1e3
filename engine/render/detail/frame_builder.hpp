// The frame builder: turns the world into a draw list without any back-end. It gathers the active
// drawers (again only when the object tree changed), culls what falls outside each camera's target,
// sorts by sorting layer, order, distance and tree order, projects with each camera's matrices (made
// once per camera and frame), shows art through its pictures, and joins neighbouring batches that
// draw the same way into one command. Its buffers are kept, so a steady frame allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/detail/draw_list.hpp"
#include "engine/render/detail/uv_wrap.hpp"
#include "engine/render/drawer.hpp"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class World;

class FrameBuilder {
  public:
    struct Stats {
        int drawers = 0, triangles = 0, drawCalls = 0;
    };

    // Fills list (emptied first) with this frame of world's cameras and interface.
    void Build(World& world, DrawList& list);
    const Stats& stats() const { return stats_; }

    // Maps positions to pixels from the top-left of the target (x, y) and the distance along the
    // view (z); made once per camera and frame.
    struct Projection {
        Mat4 view;
        bool perspective = false, flat = false;
        float sx = 1, sy = 1, cx = 0, cy = 0, height = 0;
        float minZ = -1e30f;
        Vec3 Apply(Vec3 p) const;
    };
    static Projection ForCamera(const Camera& cam);
    // The interface: pixels from the lower-left of a screen height pixels high.
    static Projection Flat(float height);

  private:
    struct Entry {
        Drawer* drawer;
        GameObject* object;
        uint32_t treeOrder;
        const Canvas* canvas;  // interface drawers: the canvas above them
    };
    struct Item {
        int layer, order;
        float depth;
        uint32_t seq;
        const Entry* entry;
    };

    void Gather(World& world);
    void Emit(const Drawer& d, const Projection& proj, float width, float height, DrawList& list);
    void EmitBatch(const Drawer& d, DrawBatch& b, const Projection& proj, float width, float height,
                   DrawList& list);

    uint64_t gathered_ = 0;  // the world's structure version the entries were gathered at
    const World* gatheredWorld_ = nullptr;
    std::vector<Entry> world_, overlay_;
    std::vector<Camera*> cameras_;
    std::vector<Item> items_;
    std::vector<std::pair<int, uint32_t>> overlayOrder_;
    DrawSink sink_;
    std::vector<DrawVertex> expanded_, clipTmp_;
    std::vector<int> expandedIdx_;
    std::vector<ScreenVertex> repeatV_;
    std::vector<int> repeatI_;
    Stats stats_;
};

}  // namespace engine
