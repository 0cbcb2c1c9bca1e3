// The renderer: draws the frame in the engine's render phase through an SDL renderer (the GPU in a
// window, software into memory when headless). Cameras that draw into textures go first, then the
// screen cameras by depth, then the interface (overlay drawers) above everything. The display makes
// one renderer and hooks it into the frame; tests make one over a software surface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;  // the back-end's handle; opaque outside engine/ .cpp files

namespace engine {

class Engine;

class Renderer {
  public:
    struct Stats {
        int drawers = 0, triangles = 0, drawCalls = 0;
    };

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

    // Draws every camera and the interface once.
    void RenderFrame();
    // Shows the offscreen picture in the window (windowed only).
    void PresentOffscreen();
    // The last drawn screen picture as RGBA bytes (rows from the top); false on a back-end error.
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) const;
    const Stats& stats() const { return stats_; }

    // Benchmarks: keep the back-end calls of the next frames, and send the kept calls again directly.
    void SetCapture(bool on);
    void ReplayCaptured();
    // Waits for the back-end to finish the calls sent so far.
    void Finish();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<Renderer*> alive_;
    Stats stats_;
};

// Writes renderer's last screen picture as PNG; false (and an error) when there is none.
bool SaveScreenshot(const Renderer* renderer, const std::string& path);

}  // namespace engine
