/*
 * Supplies a display that needs no window: polling never reports a close, presenting does nothing,
 * and the frame length is fixed by the configured rate, with no waiting.
 */
#include "engine/core/log.hpp"
#include "engine/platform/display.hpp"

namespace engine {

namespace {
class HeadlessDisplay final : public Display {
public:
    // A rate of 50 gives frames of 0.02 seconds; the rate must not be zero.
    explicit HeadlessDisplay(double fps) : dt_(1.0 / fps) {}
    bool PollEvents(Engine&) override { return true; }
    double NextFrameTime(Engine&) override { return dt_; }
    void Present() override {}
    bool SaveScreenshot(const std::string& path) override {
        Log::Warning("no renderer yet: screenshot " + path + " not written");
        return false;
    }

private:
    double dt_;
};
}  // namespace

std::unique_ptr<Display> Display::CreateHeadless(Engine& engine) {
    return std::make_unique<HeadlessDisplay>(engine.config().fps);
}

std::unique_ptr<Display> Display::CreateWindowed(Engine&, std::string& error) {
    error = "no window back-end in this build";
    return nullptr;
}

}  // namespace engine
