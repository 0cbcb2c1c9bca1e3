// The frame builder: turns the world into a draw list without any back-end. It gathers the active
// drawers (again only when the object tree changed), culls what falls outside each camera's target,
// sorts by sorting layer, order, distance and tree order, projects with each camera's matrices (made
// once per camera and frame), shows art through its pictures, and joins neighbouring batches that
// draw the same way into one command. Its buffers are kept, so a steady frame allocates nothing.
// A drawer whose inputs stamp has not moved is not asked again (its batches are what they were).
// A frame whose every input is what it was last frame (each drawer's batches, material and order, the
// cameras, the screen, and no art picture still to settle) keeps the last list as it stands. A frame in
// which the same drawers draw in the same order and those that changed send the same shape as before
// (textures, counts, indices) keeps the list too, with the changed drawers' vertices put over in place.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/art/art.hpp"
#include "engine/render/detail/draw_list.hpp"
#include "engine/render/detail/upright_pictures.hpp"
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
    // Whether the last Build kept the list of the frame before (nothing it is made from had changed).
    bool keptLast() const { return keptLast_; }
    // Whether the last Build kept the list's commands and put the changed drawers' vertices over in place.
    bool patchedLast() const { return patchedLast_; }
    // The pixels list fills on the screen (its screen passes' triangles, each clipped to the width x
    // height screen) over the screen's pixels: 1 is the screen covered once. Benchmarks report it.
    static double Overdraw(const DrawList& list, float width, float height);
    // The next Build makes everything afresh (benchmarks time a frame in which everything moved).
    void Forget();

    // Maps positions to pixels from the top-left of the target (x, y) and the distance along the
    // view (z); made once per camera and frame.
    struct Projection {
        Mat4 view;
        bool perspective = false, flat = false;
        float sx = 1, sy = 1, cx = 0, cy = 0, height = 0;
        float minZ = -1e30f;
        Vec3 Apply(Vec3 p) const;
        bool operator==(const Projection&) const = default;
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
    // The material by stamp (its parameters) and its blend.
    struct MaterialState {
        const Material* material = nullptr;
        uint64_t stamp = 0;
        BlendMode blend = BlendMode::Alpha;
        bool operator==(const MaterialState&) const = default;
    };
    // What one drawer put in the list, to put again while it gives the same through the same camera.
    struct Emitted {
        struct Run {
            std::shared_ptr<Texture> texture;
            BlendMode blend;
            uint32_t vertexCount, indexCount;
        };
        std::vector<Run> runs;
        std::vector<DrawListVertex> vertices;
        std::vector<int> indices;  // each run's count from its own first vertex
        Projection projection;
        float width = 0, height = 0;
        bool valid = false;
        // Where its vertices start in the list last built, and whether they lie there as recorded.
        uint32_t listVertex = 0;
        bool placed = false;
        uint64_t madeAt = 0;  // the Build that made it
    };
    // What one drawer gave the last frame, to tell whether it gives the same again.
    struct Given {
        // First, together: all a kept frame reads.
        uint64_t stamp = 0;  // the drawer's inputs stamp the batches were collected at
        MaterialState material;
        bool valid = false;
        bool same = false;  // gives this frame what it gave the last
        DrawSink batches;
        std::vector<ArtInputs> arts;  // the state of the batches' art, in batch order
        Emitted emitted;
    };
    struct Item {
        int layer, order;
        float depth;
        uint32_t seq;
        const Entry* entry;
    };

    // A camera's projection and what it was made from.
    struct CameraMemo {
        struct Key {
            const Camera* camera = nullptr;
            uint64_t placement = 0;
            bool orthographic = false;
            float orthographicSize = 0, fieldOfView = 0, nearClip = 0;
            int width = 0, height = 0;
            bool operator==(const Key&) const = default;
        } key;
        Projection projection;
    };
    struct KnownDepth {
        float depth = 0;
        bool known = false;
    };

    // The k-th camera's projection, made again only when the camera or the placement changed.
    Projection ProjectionOf(size_t k, const Camera& cam);
    static void ArtsOf(const DrawSink& batches, std::vector<ArtInputs>& arts);
    void Gather(World& world);
    // Collects what every drawer gives this frame; true when all of it is what it gave last frame.
    bool CollectAll();
    bool CollectInto(const Entry& e, Given& given);
    // Puts the drawers that changed over their old vertices in the last list; false when one no longer
    // sends the same shape (textures, counts, indices), and the list must be built again.
    bool Patch(DrawList& list);
    bool PatchOne(Given& given, const Drawer& d, const Projection& proj, float width, float height,
                  DrawList& list);
    void Emit(Given& given, const Drawer& d, const Projection& proj, float width, float height,
              DrawList& list);
    void EmitBatch(const Drawer& d, const DrawBatch& b, const Projection& proj, float width, float height,
                   DrawList& list);

    uint64_t gathered_ = 0;  // the world's structure version the entries were gathered at
    const World* gatheredWorld_ = nullptr;
    std::vector<Entry> world_, overlay_;
    std::vector<Given> givenWorld_, givenOverlay_;  // one for each entry
    // The frame's other inputs (cameras, culling and order, screen) and last frame's; a list can be kept
    // only when they and the cameras' projections match, the list is the one built last and it needs no
    // art picture made.
    std::vector<uint32_t> frameKey_, lastFrameKey_;
    const DrawList* builtList_ = nullptr;
    bool settled_ = false, keptLast_ = false, patchedLast_ = false;
    std::vector<Camera*> cameras_;
    std::vector<CameraMemo> cameraMemos_;  // one for each camera, in drawing order
    // Each camera's distance to each world entry, kept while the placement and the cameras stand.
    std::vector<KnownDepth> depths_;
    std::vector<Camera*> depthCameras_;
    uint64_t depthsAt_ = 0;
    std::vector<Projection> projections_, lastProjections_;  // one for each camera
    std::vector<Item> items_;                                // every camera's in turn
    std::vector<size_t> cameraItems_;                        // where each camera's items end
    std::vector<std::pair<int, uint32_t>> overlayOrder_;
    DrawSink scratch_;
    std::vector<ArtInputs> scratchArts_;
    uint64_t builds_ = 0;  // Builds so far
    Emitted* recording_ = nullptr;
    DrawList patch_;  // a changed drawer's output, made aside to put over its old vertices
    std::vector<Emitted::Run> oldRuns_;
    std::vector<int> oldIndices_;  // the drawer being emitted, while its output is kept
    std::vector<DrawVertex> expanded_, clipTmp_;
    std::vector<int> expandedIdx_;
    UprightPictures upright_;  // turned pictures made upright
    std::vector<ScreenVertex> repeatV_;
    std::vector<int> repeatI_;
    Stats stats_;
};

}  // namespace engine
