#include "engine/rig/skeleton_drawer.hpp"

#include "engine/core/log.hpp"
#include "engine/rig/skeleton_animation.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

const Art* SkeletonDrawer::ArtOf(const RigAttachment& at) const {
    if (at.vector) return at.vector.get();
    if (at.art.empty()) return nullptr;
    auto it = byPath_.find(at.art);
    if (it == byPath_.end()) {
        std::shared_ptr<Art> art = Resources::Get<Art>(at.art);
        if (!art) {
            Log::Warning("rig drawer: no art '" + at.art + "'; drawing a placeholder");
            art = Art::Placeholder();
        }
        it = byPath_.emplace(at.art, std::move(art)).first;
    }
    return it->second.get();
}

void SkeletonDrawer::Collect(DrawSink& out) const {
    const SkeletonAnimation* anim = gameObject().GetComponent<SkeletonAnimation>();
    if (!anim || !anim->data()) return;
    const auto& slots = anim->skeleton().slots();
    float k = 1.0f / (pixelsPerUnit > 0 ? pixelsPerUnit : 100);
    DrawBatch& b = out.emplace_back();
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& slot = slots[i];
        if (!slot.art || slot.color.a <= 0) continue;
        const Art* art = ArtOf(*slot.art);
        if (!art) continue;
        const Mesh& m = *art->mesh();
        if (m.triangles.empty()) continue;
        Mat4 mat = anim->SlotWorldMatrix(static_cast<int>(i));
        Color tint = slot.color * color;
        int base = static_cast<int>(b.vertices.size());
        for (size_t v = 0; v < m.vertices.size(); ++v)
            b.vertices.push_back({mat.MultiplyPoint(m.vertices[v] * k), m.colors[v] * tint, m.uv[v]});
        for (int t : m.triangles) b.indices.push_back(base + t);
    }
    if (b.indices.empty()) out.pop_back();
}

}  // namespace engine
