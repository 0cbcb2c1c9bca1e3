#include "engine/render/detail/renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/detail/png_writer.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

// The renderer constructed last; destroying it leaves null here, not the one before it.
Renderer* g_current = nullptr;

// The list's vertices go to SDL as they are.
static_assert(sizeof(DrawListVertex) == sizeof(SDL_Vertex));
// Submit casts the list's vertex array to SDL_Vertex without copying, so a field moved on either
// side must stop the build here.
static_assert(offsetof(DrawListVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawListVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawListVertex, u) == offsetof(SDL_Vertex, tex_coord));

// Clamps to 0..1, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5,
// cut to 255.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Whether every pixel of a picture (height rows of width RGBA pixels, pitch bytes apart) is opaque.
bool AllOpaque(const uint8_t* rows, int width, int height, size_t pitch) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rows + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// One back-end call as plain back-end data, for the benchmarks' bare submission: the start of a pass
// (its target and clear) or the triangles of one command.
struct Call {
    // True for the start of a pass, which uses only target, clear and clearColor; false for
    // triangles, which use texture, blend and the two arrays.
    bool passStart;
    SDL_Texture* target;
    bool clear;
    Color clearColor;
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* r = nullptr;
    bool offscreen = false;
    SDL_Texture* screen = nullptr;  // offscreen picture
    // SDL's software renderer locks a streaming texture's own pixels: a picture painted there is held
    // once, even while it is uploaded. (Other back-ends keep a second copy for a streaming texture.)
    bool paintInPlace = false;
    int screenW = 0, screenH = 0;
    struct Uploaded {
        SDL_Texture* tex = nullptr;
        uint64_t version = ~0ull;
        std::weak_ptr<Texture> owner;
        bool opaque = false;  // every pixel's alpha is full (as uploaded)
        bool target = false;
        bool inPlace = false;   // a streaming copy its picture is painted straight into
        uint64_t lastUsed = 0;  // the submission that last drew it
    };
    // Node-based: a copy's address holds until it is let go.
    std::unordered_map<uint64_t, Uploaded> textures;
    uint64_t sweptAt = 0;  // Texture::destroyedCount() at the last sweep
    // Copies of pictures not drawn for this many submissions are let go (uploaded again when drawn);
    // the screens a child is not on cost no memory.
    static constexpr uint64_t kIdleSubmits = 120;
    uint64_t submits = 0;
    bool capture = false;
    std::vector<Call> captured;
    // Each command's back-end texture and the version uploaded, for the list sealed at resolvedStamp.
    struct Resolved {
        Uploaded* uploaded = nullptr;
        uint64_t version = 0;
        bool opaqueTexture = false;
        // Whether the command covers what is under it wholly (an opaque picture or plain colour, every
        // vertex at full alpha, blended normally), for the list's vertices at vertexStamp.
        bool opaque = false;
        uint64_t vertexStamp = 0;
    };
    std::vector<Resolved> resolved;
    const DrawList* resolvedList = nullptr;
    uint64_t resolvedStamp = 0;
    uint64_t uploads = 0;

    ~Impl() { DestroyAll(); }

    void DestroyAll() {
        for (auto& [k, u] : textures)
            if (u.tex) SDL_DestroyTexture(u.tex);
        textures.clear();
        if (screen) SDL_DestroyTexture(screen);
        screen = nullptr;
        screenW = screenH = 0;
        resolved.clear();
        resolvedList = nullptr;
        resolvedStamp = 0;
        captured.clear();
    }

    Uploaded* Upload(const std::shared_ptr<Texture>& t) {
        if (!t || t.get() == Texture::White().get()) return nullptr;
        Uploaded& u = textures[t->serial()];
        u.lastUsed = submits;
        if (!u.tex) {
            u.owner = t;
            u.target = t->isTarget();
            if (t->isTarget())
                u.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t->width(),
                                          t->height());
            else {
                u.inPlace = paintInPlace && t->paintableInto();
                u.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32,
                                          u.inPlace ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                          t->width(), t->height());
            }
            if (!u.tex) {
                Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
                textures.erase(t->serial());
                return nullptr;
            }
            SDL_SetTextureBlendMode(u.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(u.tex, t->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        if (!t->isTarget() && u.version != t->version()) {
            if (!PaintInPlace(u, *t)) {
                const std::vector<uint8_t>& px = t->pixels();
                SDL_UpdateTexture(u.tex, nullptr, px.data(), t->width() * 4);
                u.opaque = AllOpaque(px.data(), t->width(), t->height(), static_cast<size_t>(t->width()) * 4);
                // The back-end has its copy: a picture that can be painted again needs none of its own.
                t->DropPixels();
            }
            u.version = t->version();
            ++uploads;
        }
        return &u;
    }

    // Paints a picture that holds no pixels of its own straight into its locked copy; false when it
    // cannot be (it holds pixels, or the copy is not one to paint into).
    bool PaintInPlace(Uploaded& u, Texture& t) {
        if (!u.inPlace || !t.paintableInto()) return false;
        void* locked = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(u.tex, nullptr, &locked, &pitch) != 0) return false;
        uint8_t* rows = static_cast<uint8_t*>(locked);
        const bool painted = t.PaintInto(rows, static_cast<size_t>(pitch));
        if (painted) u.opaque = AllOpaque(rows, t.width(), t.height(), static_cast<size_t>(pitch));
        SDL_UnlockTexture(u.tex);
        return painted;
    }

    SDL_Texture* UploadTarget(const std::shared_ptr<Texture>& t) {
        Uploaded* u = Upload(t);
        return u ? u->tex : nullptr;
    }

    // Lets go of the copies of pictures not drawn for a while (never of render targets, whose
    // pixels live only here).
    void EvictIdle() {
        if (submits % kIdleSubmits != 0) return;
        DropCopiesWhere([this](const auto& c) { return !c.target && c.lastUsed + kIdleSubmits < submits; });
    }

    // Lets go of the back-end copies of textures that are gone (only when some went).
    void Sweep() {
        uint64_t gone = Texture::destroyedCount();
        if (gone == sweptAt) return;
        sweptAt = gone;
        DropCopiesWhere([](const auto& c) { return c.owner.expired(); });
    }

    template <class Drop>
    void DropCopiesWhere(Drop drop) {
        bool any = false;
        for (auto it = textures.begin(); it != textures.end();) {
            if (drop(it->second)) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = textures.erase(it);
                any = true;
            } else {
                ++it;
            }
        }
        // Resolved commands point at the copies.
        if (any) resolvedList = nullptr;
    }

    void Clear(Color c) {
        SDL_SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        SDL_RenderClear(r);
    }

    // When not offscreen the result is nullptr, which SDL_SetRenderTarget takes as the renderer's
    // default output.
    SDL_Texture* ScreenTarget() {
        if (!offscreen) return nullptr;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        if (!screen || w != screenW || h != screenH) {
            if (screen) SDL_DestroyTexture(screen);
            screen = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(1, w),
                                       std::max(1, h));
            screenW = w, screenH = h;
        }
        return screen;
    }
};

Renderer::Renderer(SDL_Renderer* backend, bool offscreen)
    : impl_(std::make_unique<Impl>()), alive_(std::make_shared<Renderer*>(this)) {
    impl_->r = backend;
    impl_->offscreen = offscreen;
    SDL_RendererInfo info{};
    if (backend && SDL_GetRendererInfo(backend, &info) == 0 && info.name &&
        std::strcmp(info.name, "software") == 0)
        for (Uint32 k = 0; k < info.num_texture_formats; ++k)
            if (info.texture_formats[k] == SDL_PIXELFORMAT_RGBA32) impl_->paintInPlace = true;
    g_current = this;
}

// Nulls the shared pointer that the hook from Attach looks through, so a hook that outlives this
// renderer does nothing.
Renderer::~Renderer() {
    *alive_ = nullptr;
    if (g_current == this) g_current = nullptr;
}

Renderer* Renderer::current() {
    return g_current;
}

void Renderer::Attach(Engine& engine) {
    std::weak_ptr<Renderer*> alive = alive_;
    engine.AddHook(FramePhase::Render, [alive] {
        if (auto a = alive.lock(); a && *a) (*a)->RenderFrame();
    });
}

void Renderer::RenderFrame() {
    if (!World::hasCurrent()) return;
    BuildFrame();
    Submit(list_);
}

void Renderer::BuildFrame() {
    if (!World::hasCurrent()) return;
    impl_->Sweep();
    builder_.Build(World::Get(), list_);
}

void Renderer::Submit(const DrawList& list) {
    Impl& im = *impl_;
    if (im.capture) im.captured.clear();
    ++im.submits;
    im.EvictIdle();
    const auto& commands = list.commands();
    const SDL_Vertex* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    const int* indices = list.indices().data();
    // A sealed list seen before has the same commands with the same textures (it holds them): only
    // their versions are asked again.
    if (list.stamp() == 0 || &list != im.resolvedList || list.stamp() != im.resolvedStamp) {
        im.resolved.assign(commands.size(), {});
        im.resolvedList = &list;
        im.resolvedStamp = list.stamp();
    }
    for (const DrawPass& pass : list.passes()) {
        SDL_Texture* target = pass.target ? im.UploadTarget(pass.target) : im.ScreenTarget();
        if (pass.target && !target) continue;
        if (SDL_SetRenderTarget(im.r, target) != 0) continue;
        if (pass.clear) im.Clear(pass.clearColor);
        if (im.capture)
            im.captured.push_back({true, target, pass.clear, pass.clearColor, nullptr, {}, {}, {}});
        for (uint32_t k = pass.firstCommand; k < pass.firstCommand + pass.commandCount; ++k) {
            const DrawCommand& c = commands[k];
            SDL_Texture* tex = nullptr;
            Impl::Resolved& known = im.resolved[k];
            if (c.texture) {
                if (!known.uploaded || known.version != c.texture->version()) {
                    known.uploaded = im.Upload(c.texture);
                    known.opaqueTexture = known.uploaded && known.uploaded->opaque && !known.uploaded->target;
                    known.version = c.texture->version();
                    known.vertexStamp = 0;
                }
                if (!known.uploaded || !known.uploaded->tex) continue;
                known.uploaded->lastUsed = im.submits;
                tex = known.uploaded->tex;
            } else {
                known.opaqueTexture = true;
            }
            const SDL_Vertex* v = vertices + c.firstVertex;
            const int* i = indices + c.firstIndex;
            if (known.vertexStamp != list.vertexStamp() || list.vertexStamp() == 0) {
                known.vertexStamp = list.vertexStamp();
                known.opaque = c.blend == BlendMode::Alpha && known.opaqueTexture;
                for (uint32_t n = 0; n < c.vertexCount && known.opaque; ++n)
                    known.opaque = v[n].color.a == 255;
            }
            // What covers wholly is copied instead of blended: the same pixels, with less work for the
            // back-end.
            SDL_BlendMode blend = known.opaque ? SDL_BLENDMODE_NONE : ToSdl(c.blend);
            if (tex)
                SDL_SetTextureBlendMode(tex, blend);
            else
                SDL_SetRenderDrawBlendMode(im.r, blend);
            if (SDL_RenderGeometry(im.r, tex, v, static_cast<int>(c.vertexCount), i,
                                   static_cast<int>(c.indexCount)) != 0) {
                static bool warned = false;
                if (!warned) Log::Warning(std::string("triangles refused: ") + SDL_GetError());
                warned = true;
            }
            if (im.capture)
                im.captured.push_back({false,
                                       target,
                                       false,
                                       {},
                                       tex,
                                       blend,
                                       std::vector<SDL_Vertex>(v, v + c.vertexCount),
                                       std::vector<int>(i, i + c.indexCount)});
        }
    }
}

void Renderer::ResetBackendTextures() {
    impl_->DestroyAll();
    builder_.Forget();
    Log::Info("the drawing side lost its textures: uploading them again");
}

uint64_t Renderer::uploads() const {
    return impl_->uploads;
}

void Renderer::PresentOffscreen() {
    Impl& im = *impl_;
    // Submit leaves the target of its last pass bound; the copy and the present must go to the
    // window.
    SDL_SetRenderTarget(im.r, nullptr);
    if (im.offscreen && im.screen) {
        SDL_SetRenderDrawColor(im.r, 0, 0, 0, 255);
        SDL_RenderClear(im.r);
        SDL_RenderCopy(im.r, im.screen, nullptr, nullptr);
    }
    SDL_RenderPresent(im.r);
}

bool Renderer::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) const {
    Impl& im = *impl_;
    // The target bound on entry is put back before the result is checked, so a failed read does
    // not disturb later drawing.
    SDL_Texture* before = SDL_GetRenderTarget(im.r);
    if (im.offscreen) {
        if (!im.screen) return false;
        SDL_SetRenderTarget(im.r, im.screen);
        width = im.screenW, height = im.screenH;
    } else {
        SDL_SetRenderTarget(im.r, nullptr);
        SDL_GetRendererOutputSize(im.r, &width, &height);
    }
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    int rc = SDL_RenderReadPixels(im.r, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4);
    SDL_SetRenderTarget(im.r, before);
    if (rc != 0) {
        Log::Error(std::string("cannot read the picture: ") + SDL_GetError());
        return false;
    }
    rgba.resize(argb.size() * 4);
    for (size_t i = 0; i < argb.size(); ++i) {
        // Each pixel is one 0xAARRGGBB number, so shifts give the channels whatever the machine's
        // byte order: 0xFF336699 becomes the bytes 51, 102, 153, 255.
        uint32_t p = argb[i];
        rgba[i * 4] = static_cast<uint8_t>(p >> 16);
        rgba[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
        rgba[i * 4 + 2] = static_cast<uint8_t>(p);
        rgba[i * 4 + 3] = 255;  // the screen is opaque
    }
    return true;
}

void Renderer::SetCapture(bool on) {
    impl_->capture = on;
    // Turning capture off keeps the stored calls, so they can still be replayed; while it is on,
    // each Submit starts them anew.
    if (on) impl_->captured.clear();
}

void Renderer::Finish() {
    SDL_RenderFlush(impl_->r);
}

// Repeats the stored calls in their order with no texture lookup or upload, so the textures they
// point to must still exist.
void Renderer::ReplayCaptured() {
    Impl& im = *impl_;
    for (const Call& c : im.captured) {
        if (c.passStart) {
            SDL_SetRenderTarget(im.r, c.target);
            if (c.clear) im.Clear(c.clearColor);
            continue;
        }
        if (c.texture)
            SDL_SetTextureBlendMode(c.texture, c.blend);
        else
            SDL_SetRenderDrawBlendMode(im.r, c.blend);
        SDL_RenderGeometry(im.r, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                           c.indices.data(), static_cast<int>(c.indices.size()));
    }
}

bool SaveScreenshot(const Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // A null renderer is accepted and reported like a failed read; the size and pixels are used
    // only after a successful one.
    if (!renderer || !renderer->ReadPixels(w, h, rgba)) {
        Log::Error("cannot write the picture " + path + ": nothing drawn");
        return false;
    }
    return WritePng(path, w, h, rgba);
}

}  // namespace engine
