#include "engine/render/detail/renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/detail/png_writer.hpp"
#include "engine/render/detail/uv_wrap.hpp"
#include "engine/render/drawer.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

Renderer* g_current = nullptr;

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct Item {
    int layer, order;
    float depth;
    size_t seq;
    const Drawer* drawer;
};

struct Call {
    SDL_Texture* target;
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
    int screenW = 0, screenH = 0;
    struct Uploaded {
        SDL_Texture* tex = nullptr;
        uint64_t version = ~0ull;
        std::weak_ptr<Texture> owner;
    };
    std::unordered_map<uint64_t, Uploaded> textures;
    // The batch being gathered for one back-end call.
    SDL_Texture* pendingTex = nullptr;
    SDL_BlendMode pendingBlend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> pendingV;
    std::vector<int> pendingI;
    bool capture = false;
    std::vector<Call> captured;
    Color captureClear;
    Stats* stats = nullptr;
    std::vector<ScreenVertex> sv;
    std::vector<int> si;

    ~Impl() {
        for (auto& [k, u] : textures)
            if (u.tex) SDL_DestroyTexture(u.tex);
        if (screen) SDL_DestroyTexture(screen);
    }

    SDL_Texture* Upload(const std::shared_ptr<Texture>& t) {
        if (!t || t.get() == Texture::White().get()) return nullptr;
        Uploaded& u = textures[t->serial()];
        if (!u.tex) {
            u.owner = t;
            if (t->isTarget())
                u.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t->width(),
                                          t->height());
            else
                u.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width(),
                                          t->height());
            if (!u.tex) {
                Log::Error(std::string("renderer: cannot create a texture: ") + SDL_GetError());
                textures.erase(t->serial());
                return nullptr;
            }
            SDL_SetTextureBlendMode(u.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(u.tex, t->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        if (!t->isTarget() && u.version != t->version()) {
            SDL_UpdateTexture(u.tex, nullptr, t->pixels().data(), t->width() * 4);
            u.version = t->version();
        }
        return u.tex;
    }

    void Sweep() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.owner.expired()) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Flush() {
        if (pendingI.empty()) return;
        SDL_SetTextureBlendMode(pendingTex, pendingBlend);
        if (!pendingTex) SDL_SetRenderDrawBlendMode(r, pendingBlend);
        if (SDL_RenderGeometry(r, pendingTex, pendingV.data(), static_cast<int>(pendingV.size()),
                               pendingI.data(), static_cast<int>(pendingI.size())) != 0) {
            static bool warned = false;
            if (!warned) Log::Warning(std::string("renderer: triangles refused: ") + SDL_GetError());
            warned = true;
        }
        ++stats->drawCalls;
        stats->triangles += static_cast<int>(pendingI.size() / 3);
        if (capture)
            captured.push_back({SDL_GetRenderTarget(r), pendingTex, pendingBlend, pendingV, pendingI});
        pendingV.clear();
        pendingI.clear();
    }

    void Clear(Color c) {
        SDL_SetRenderDrawColor(r, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        SDL_RenderClear(r);
    }

    bool BeginScreen() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        if (!offscreen) return SDL_SetRenderTarget(r, nullptr) == 0;
        if (!screen || w != screenW || h != screenH) {
            if (screen) SDL_DestroyTexture(screen);
            screen = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(1, w),
                                       std::max(1, h));
            screenW = w, screenH = h;
        }
        return SDL_SetRenderTarget(r, screen) == 0;
    }

    // Turns one drawer's batches into back-end vertices. project maps a position to pixels from the top
    // (x, y) and its distance (z); nothing behind minZ is drawn.
    template <class Project>
    void Submit(const Drawer& d, std::vector<DrawBatch>& batches, Project&& project, float minZ) {
        const Material& m = d.drawMaterial();
        ColorAdjust adj = m.adjust();
        // Over a picture, the picture takes every adjustment; the tint takes hue and saturation only,
        // so a tinted picture still turns grey or shifts hue without brightening twice.
        ColorAdjust tintAdj{adj.hue, 0, adj.saturation, 1};
        Color tint = m.color();
        Vec2 uvScale = m.mainTextureScale(), uvOffset = m.mainTextureOffset();
        SDL_BlendMode blend = m.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        for (DrawBatch& b : batches) {
            std::shared_ptr<Texture> tex = b.texture ? b.texture : m.mainTexture();
            bool plain = !tex || tex.get() == Texture::White().get();
            if (!plain) tex = m.AdjustedTexture(tex);
            sv.resize(b.vertices.size());
            bool visible = true;
            for (size_t i = 0; i < b.vertices.size(); ++i) {
                const DrawVertex& v = b.vertices[i];
                Vec3 p = project(v.position);
                if (!(p.z >= minZ) || !std::isfinite(p.x) || !std::isfinite(p.y)) visible = false;
                Color c = b.tintByMaterial ? v.color * tint : v.color;
                if (plain && !adj.neutral())
                    c = adj.Apply(c);
                else if (!plain && !adj.neutral())
                    c = tintAdj.Apply(c);
                Vec2 uv = b.materialUv
                              ? Vec2{v.uv.x * uvScale.x + uvOffset.x, v.uv.y * uvScale.y + uvOffset.y}
                              : v.uv;
                sv[i] = {p.x, p.y, c, uv.x, uv.y};
            }
            // A drawer crossing the near plane is skipped whole: cheaper than clipping, and the game's
            // scenes keep everything in front of the camera.
            if (!visible) continue;
            si = b.indices;
            if (!plain && tex->wrap == TextureWrap::Repeat) SplitForRepeat(sv, si);
            SDL_Texture* st = plain ? nullptr : Upload(tex);
            if (!plain && !st) continue;
            if (st != pendingTex || blend != pendingBlend) Flush();
            pendingTex = st;
            pendingBlend = blend;
            int base = static_cast<int>(pendingV.size());
            for (const ScreenVertex& v : sv) {
                SDL_Vertex o;
                o.position = {v.x, v.y};
                o.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
                // Our v runs up the picture; the back-end's runs down from the top row.
                o.tex_coord = {Clamp01(v.u), Clamp01(1.0f - v.v)};
                pendingV.push_back(o);
            }
            for (int i : si)
                if (i >= 0 && static_cast<size_t>(i) < sv.size()) pendingI.push_back(base + i);
            if (pendingI.size() % 3) pendingI.resize(pendingI.size() - pendingI.size() % 3);
        }
    }
};

Renderer::Renderer(SDL_Renderer* backend, bool offscreen)
    : impl_(std::make_unique<Impl>()), alive_(std::make_shared<Renderer*>(this)) {
    impl_->r = backend;
    impl_->offscreen = offscreen;
    impl_->stats = &stats_;
    g_current = this;
}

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
    Impl& im = *impl_;
    stats_ = {};
    if (im.capture) im.captured.clear();
    if (!World::HasCurrent()) return;
    im.Sweep();

    // Drawers in object-tree order: the tie-break for equal sorting keys, and the interface's order.
    std::vector<std::pair<const Drawer*, GameObject*>> drawers;
    for (GameObject* go : World::Get().AllSceneObjects()) {
        if (!go->activeInHierarchy()) continue;
        for (auto& c : go->components())
            if (auto* d = dynamic_cast<const Drawer*>(c.get()); d && d->isActiveAndEnabled())
                drawers.emplace_back(d, go);
    }
    stats_.drawers = static_cast<int>(drawers.size());

    std::vector<Camera*> cams;
    for (Camera* c : World::Get().FindAll<Camera>())
        if (c->isActiveAndEnabled()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) {
        if (bool(a->targetTexture) != bool(b->targetTexture)) return bool(a->targetTexture);
        return a->depth < b->depth;
    });

    bool screenCleared = false;
    std::vector<Item> items;
    std::vector<DrawBatch> batches;
    for (Camera* cam : cams) {
        if (cam->targetTexture) {
            SDL_Texture* t = im.Upload(cam->targetTexture);
            if (!t || SDL_SetRenderTarget(im.r, t) != 0) continue;
        } else {
            im.BeginScreen();
            if (!screenCleared && cam->clear != CameraClear::SolidColor) im.Clear(Color::Black());
            screenCleared = true;
        }
        if (cam->clear == CameraClear::SolidColor) {
            im.Clear(cam->backgroundColor);
            if (!cam->targetTexture) im.captureClear = cam->backgroundColor;
        }
        GameObject* root = cam->drawRoot.get();
        GameObject* skip = cam->skipRoot.get();
        items.clear();
        for (size_t i = 0; i < drawers.size(); ++i) {
            auto [d, go] = drawers[i];
            if (d->isOverlay()) continue;
            if (!(cam->cullingMask & (1u << (static_cast<unsigned>(go->layer) & 31u)))) continue;
            if (root && go != root && !go->transform().IsChildOf(&root->transform())) continue;
            if (skip && (go == skip || go->transform().IsChildOf(&skip->transform()))) continue;
            items.push_back({SortingLayers::Order(d->sortingLayer), d->sortingOrder,
                             cam->WorldToView(go->transform().position()).z, i, d});
        }
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.seq < b.seq;
        });
        float h = static_cast<float>(cam->pixelHeight());
        auto project = [cam, h](Vec3 w) {
            Vec3 s = cam->WorldToScreenPoint(w);
            return Vec3{s.x, h - s.y, s.z};
        };
        float minZ = cam->orthographic ? -1e30f : cam->nearClip;
        for (const Item& it : items) {
            batches.clear();
            it.drawer->Collect(batches);
            im.Submit(*it.drawer, batches, project, minZ);
        }
        im.Flush();
    }

    // The interface, above every camera, by canvas order and then object-tree order.
    im.BeginScreen();
    if (!screenCleared) {
        im.Clear(Color::Black());
        im.captureClear = Color::Black();
    }
    std::vector<std::pair<int, size_t>> overlay;
    for (size_t i = 0; i < drawers.size(); ++i)
        if (drawers[i].first->isOverlay()) overlay.emplace_back(drawers[i].first->overlayOrder(), i);
    std::stable_sort(overlay.begin(), overlay.end(), [](auto& a, auto& b) { return a.first < b.first; });
    float sh = static_cast<float>(Screen::height());
    auto flat = [sh](Vec3 p) { return Vec3{p.x, sh - p.y, 0}; };
    for (auto& [order, i] : overlay) {
        batches.clear();
        drawers[i].first->Collect(batches);
        im.Submit(*drawers[i].first, batches, flat, -1);
    }
    im.Flush();
}

void Renderer::PresentOffscreen() {
    Impl& im = *impl_;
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
        Log::Error(std::string("renderer: cannot read the picture: ") + SDL_GetError());
        return false;
    }
    rgba.resize(argb.size() * 4);
    for (size_t i = 0; i < argb.size(); ++i) {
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
    if (on) impl_->captured.clear();
}

void Renderer::Finish() {
    SDL_RenderFlush(impl_->r);
}

void Renderer::ReplayCaptured() {
    Impl& im = *impl_;
    im.BeginScreen();
    im.Clear(im.captureClear);
    SDL_Texture* target = SDL_GetRenderTarget(im.r);
    for (Call& c : im.captured) {
        if (c.target != target) SDL_SetRenderTarget(im.r, target = c.target);
        SDL_SetTextureBlendMode(c.texture, c.blend);
        if (!c.texture) SDL_SetRenderDrawBlendMode(im.r, c.blend);
        SDL_RenderGeometry(im.r, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                           c.indices.data(), static_cast<int>(c.indices.size()));
    }
}

bool SaveScreenshot(const Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!renderer || !renderer->ReadPixels(w, h, rgba)) {
        Log::Error("cannot write the picture " + path + ": nothing drawn");
        return false;
    }
    return WritePng(path, w, h, rgba);
}

}  // namespace engine
