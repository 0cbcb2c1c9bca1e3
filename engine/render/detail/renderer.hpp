// The renderer: draws the frame in the engine's render phase through an SDL renderer (the GPU in a
// window, software into memory when headless). The frame builder makes the frame's draw list (cameras
// that draw into textures first, then the screen cameras by depth, then the interface above
// everything); the renderer only hands that list to SDL, uploading textures that are new or changed.
// The display makes one renderer and hooks it into the frame; tests make one over a software surface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/detail/draw_list.hpp"
#include "engine/render/detail/frame_builder.hpp"

struct SDL_Renderer;  // the back-end's handle; opaque outside engine/ .cpp files

namespace engine {

class Engine;

class Renderer {
  public:
    using Stats = FrameBuilder::Stats;

    // Draws through backend (not owned). offscreen: draw the screen into a texture that Present
    // copies to the window, so the picture can still be read after it was shown.
    Renderer(SDL_Renderer* backend, bool offscreen);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of the running display, or nullptr.
    static Renderer* current();
    // Adds the render-phase hook to engine (safe after this renderer is gone).
    void Attach(Engine& engine);

    // Draws every camera and the interface once: BuildFrame, then Submit of its list.
    void RenderFrame();
    // Only the frame builder's part: the frame's draw list, nothing sent (benchmarks time the two apart).
    void BuildFrame();
    // The next frame's list is built afresh even if nothing changed (see FrameBuilder::Forget).
    void ForgetFrame() { builder_.Forget(); }
    // Hands a draw list to the back-end as it is.
    void Submit(const DrawList& list);
    // The list the last frame was drawn from.
    const DrawList& lastList() const { return list_; }
    // The back-end lost its textures (a phone's GL context gone on resume: SDL_RENDER_DEVICE_RESET, or
    // SDL_RENDER_TARGETS_RESET for the drawn-into ones): every copy is let go, and each texture is
    // uploaded again from its pixels when next drawn, each render target drawn again.
    void ResetBackendTextures();
    // Textures sent to the back-end so far (uploads of new or changed pixels).
    uint64_t uploads() const;
    // Shows the offscreen picture in the window (windowed only).
    void PresentOffscreen();
    // The last drawn screen picture as RGBA bytes (rows from the top); false on a back-end error.
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) const;
    const Stats& stats() const { return builder_.stats(); }

    // Benchmarks: keep the back-end calls of the next frame as plain back-end data, and send the kept
    // calls again straight to the back-end (the bare submission of the same triangles).
    void SetCapture(bool on);
    void ReplayCaptured();
    // Waits for the back-end to finish the calls sent so far.
    void Finish();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<Renderer*> alive_;
    FrameBuilder builder_;
    DrawList list_;
};

// Writes renderer's last screen picture as PNG; false (and an error) when there is none.
bool SaveScreenshot(const Renderer* renderer, const std::string& path);

}  // namespace engine
