/*
 * Holds the sink's recycled batches, the shared list of sorting layer names, and the parts of a
 * drawer that do not depend on its shape. A layer's place is its index in that list, and a
 * generation counter raised when the list is replaced tells drawers to look up their remembered
 * place again. Bounds come from running the drawer's own Collect into a temporary sink.
 */
#include "engine/render/drawer.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/json.hpp"

namespace engine {

namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
// Starts at 1 while a drawer's layerGeneration_ starts at 0, so the first sortingLayerOrder() of a
// drawer does a lookup.
uint64_t g_layerGeneration = 1;
}  // namespace

void DrawSink::AssignFrom(const DrawSink& other) {
    if (batches_.size() < other.used_) batches_.resize(other.used_);
    for (size_t i = 0; i < other.used_; ++i) batches_[i] = other.batches_[i];
    used_ = other.used_;
}

DrawBatch& DrawSink::emplace_back() {
    if (used_ == batches_.size()) {
        batches_.emplace_back();
        return batches_[used_++];
    }
    // A recycled batch still holds its last values, so each field is put back to its default here;
    // a field added to DrawBatch needs a line too. clear() keeps the vectors' room.
    DrawBatch& b = batches_[used_++];
    b.texture.reset();
    b.vertices.clear();
    b.indices.clear();
    b.materialUv = true;
    b.tintByMaterial = true;
    b.art = nullptr;
    b.artImage = nullptr;
    b.radial = {};
    return b;
}

uint64_t SortingLayers::generation() {
    return g_layerGeneration;
}

void SortingLayers::Define(const std::vector<std::string>& namesInOrder) {
    auto& n = LayerNames();
    n = namesInOrder;
    if (std::find(n.begin(), n.end(), "Default") == n.end()) n.insert(n.begin(), "Default");
    ++g_layerGeneration;
}

int SortingLayers::Order(const std::string& name) {
    auto& n = LayerNames();
    auto it = std::find(n.begin(), n.end(), name);
    if (it != n.end()) return static_cast<int>(it - n.begin());
    // Joining at the end moves no other name, so places already remembered stay right and the
    // generation is left alone.
    n.push_back(name);
    return static_cast<int>(n.size()) - 1;
}

void SortingLayers::Reset() {
    LayerNames() = {"Default"};
    ++g_layerGeneration;
}

int Drawer::sortingLayerOrder() const {
    if (layerGeneration_ != g_layerGeneration || layerName_ != sortingLayer) {
        layerOrder_ = SortingLayers::Order(sortingLayer);
        layerName_ = sortingLayer;
        layerGeneration_ = g_layerGeneration;
    }
    return layerOrder_;
}

Material& Drawer::materialInstance() {
    if (!material || material.get() != instance_) {
        material = material ? material->Clone() : std::make_shared<Material>("Instance");
        instance_ = material.get();
    }
    return *material;
}

bool Drawer::GetDrawnBounds(Bounds& out) const {
    if (isOverlay()) return false;
    DrawSink batches;
    Collect(batches);
    Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::max()};
    // The box starts inside out, so the first vertex sets both corners.
    Vec3 hi = -lo;
    bool any = false;
    for (auto& b : batches)
        for (auto& v : b.vertices) {
            any = true;
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
        }
    if (!any) return false;
    out = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    return true;
}

void Drawer::DescribeForDump(Json& object) const {
    if (isOverlay() || !isActiveAndEnabled()) return;
    const int layer = sortingLayerOrder();
    if (object.contains("sorting")) {
        const int l = object["sorting"][0], o = object["sorting"][1];
        // The greatest pair stays: [2, 5] stands against layer 1 order 9, but gives way to layer 2
        // order 6.
        if (l > layer || (l == layer && o >= sortingOrder)) return;
    }
    object["sorting"] = {layer, sortingOrder};
}

}  // namespace engine
