/*
 * Gathers a frame's triangles into shared vertex and index arrays, which commands and passes refer
 * to by offset. New geometry goes at the end and belongs to the last command of the last pass, so
 * passes are filled one after another. Each edit made here zeroes the stamp until Seal gives a new
 * one.
 */
#include "engine/render/detail/draw_list.hpp"

#include <algorithm>

#include "engine/core/change_stamp.hpp"
#include "engine/core/error_policy.hpp"

namespace engine {

void DrawList::Clear() {
    stamp_ = 0;
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    passes_.clear();
}

void DrawList::BeginPass(const std::shared_ptr<Texture>& target, bool clear, Color clearColor) {
    stamp_ = 0;
    DrawPass p;
    p.target = target;
    p.clear = clear;
    p.clearColor = clearColor;
    p.firstCommand = static_cast<uint32_t>(commands_.size());
    passes_.push_back(std::move(p));
}

// The returned pointers hold only until the arrays next grow, so fill them before appending again.
DrawListVertex* DrawList::Append(const std::shared_ptr<Texture>& texture, BlendMode blend, size_t vertexCount,
                                 size_t indexCount, int** indices, int* base) {
    stamp_ = 0;
    if (passes_.empty()) BeginPass(nullptr, false, Color::Black());
    DrawPass& pass = passes_.back();
    // The count is tested first: it keeps a new pass from joining the previous pass's command, and
    // back() from running on an empty list.
    bool join =
        pass.commandCount > 0 && commands_.back().texture == texture && commands_.back().blend == blend;
    if (!join) {
        DrawCommand c;
        c.texture = texture;
        c.blend = blend;
        c.firstVertex = static_cast<uint32_t>(vertices_.size());
        c.firstIndex = static_cast<uint32_t>(indices_.size());
        commands_.push_back(std::move(c));
        ++pass.commandCount;
    }
    // The base is taken before the count grows: joining a command of 4 vertices gives base 4.
    DrawCommand& c = commands_.back();
    *base = static_cast<int>(c.vertexCount);
    c.vertexCount += static_cast<uint32_t>(vertexCount);
    c.indexCount += static_cast<uint32_t>(indexCount);
    size_t v0 = vertices_.size(), i0 = indices_.size();
    vertices_.resize(v0 + vertexCount);
    indices_.resize(i0 + indexCount);
    *indices = indices_.data() + i0;
    return vertices_.data() + v0;
}

// Cuts the arrays' tails, so it must run before another Append or BeginPass. Geometry joined
// earlier stays: 8 vertices and 12 indices less 4 and 6 leave the first quad.
void DrawList::Shrink(size_t unusedVertices, size_t unusedIndices) {
    VROOM_ASSERT(!commands_.empty());
    if (commands_.empty()) return;
    stamp_ = 0;
    DrawCommand& c = commands_.back();
    VROOM_ASSERT(unusedVertices <= c.vertexCount && unusedIndices <= c.indexCount);
    unusedVertices = std::min<size_t>(unusedVertices, c.vertexCount);
    unusedIndices = std::min<size_t>(unusedIndices, c.indexCount);
    c.vertexCount -= static_cast<uint32_t>(unusedVertices);
    c.indexCount -= static_cast<uint32_t>(unusedIndices);
    vertices_.resize(vertices_.size() - unusedVertices);
    indices_.resize(indices_.size() - unusedIndices);
    if (c.indexCount == 0) {  // nothing left to draw: the command goes
        vertices_.resize(c.firstVertex);
        commands_.pop_back();
        --passes_.back().commandCount;
    }
}

void DrawList::Seal() {
    stamp_ = NextChangeStamp();
}

}  // namespace engine
