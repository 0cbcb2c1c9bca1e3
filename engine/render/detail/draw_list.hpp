// The draw list: everything one frame hands to the back-end, made without it. A frame is passes (a
// target texture or the screen, cleared or not), each a run of commands; a command is triangles that
// share one texture and one blend mode, with vertices in pixels from the top-left of its target.
// The frame builder fills it; the SDL submitter only hands it over; tests and benchmarks read it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// Laid out as the back-end's own vertex (position, RGBA bytes, texture coordinate), so the submitter
// passes these arrays as they are. v runs down the picture from its top row.
struct DrawListVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

struct DrawCommand {
    std::shared_ptr<Texture> texture;  // none: plain colours
    BlendMode blend = BlendMode::Alpha;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;  // indices count from firstVertex
};

struct DrawPass {
    std::shared_ptr<Texture> target;  // none: the screen
    bool clear = false;
    Color clearColor = Color::Black();
    uint32_t firstCommand = 0, commandCount = 0;
};

class DrawList {
  public:
    // Empties the list; its buffers keep their room for the next frame.
    void Clear();
    void BeginPass(const std::shared_ptr<Texture>& target, bool clear, Color clearColor);
    // Room for vertexCount vertices and indexCount indices drawn with texture and blend: joined to the
    // last command when that one draws the same way. Returns the first new vertex; indices written
    // into *indices count from *base (the command's own numbering).
    DrawListVertex* Append(const std::shared_ptr<Texture>& texture, BlendMode blend, size_t vertexCount,
                           size_t indexCount, int** indices, int* base);
    // Takes back what the last Append gave beyond vertexCount vertices and indexCount indices.
    void Shrink(size_t unusedVertices, size_t unusedIndices);
    // Marks the list finished. Its stamp then stays until the list changes again (0 meanwhile), so a
    // submitter may keep what it worked out for the commands under an unchanged stamp.
    void Seal();
    // Puts count vertices over those from first on: the commands stay as they are, and so does the stamp.
    void PatchVertices(size_t first, const DrawListVertex* vertices, size_t count);
    uint64_t stamp() const { return stamp_; }
    // Like stamp, but moved also by PatchVertices: what was worked out from the vertices holds while it
    // stands.
    uint64_t vertexStamp() const { return vertexStamp_; }

    const std::vector<DrawListVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<DrawPass>& passes() const { return passes_; }
    size_t triangleCount() const { return indices_.size() / 3; }

  private:
    std::vector<DrawListVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<DrawPass> passes_;
    uint64_t stamp_ = 0, vertexStamp_ = 0;
};

}  // namespace engine
