#include "engine/render/detail/upright_pictures.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Work (source pixels painted plus samples taken) a frame spends on upright pictures once it has made
// one: a screen of new turned cards is spread over a few frames.
constexpr long kFrameBudget = 600'000;
// Pictures neither asked for nor drawn for this many frames are let go.
constexpr uint64_t kIdleFrames = 120;

int32_t Sixtyfourths(float v) {
    return static_cast<int32_t>(std::lround(v * 64));
}

}  // namespace

size_t UprightPictures::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.serial * 0x9E3779B97F4A7C15ull ^ k.version;
    h = (h ^ (uint32_t{k.colour.r} | uint32_t{k.colour.g} << 8 | uint32_t{k.colour.b} << 16 |
              uint32_t{k.colour.a} << 24)) *
        1099511628211ull;
    for (int32_t v : {k.fx, k.fy, k.dux, k.duy, k.dvx, k.dvy})
        h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
    return static_cast<size_t>(h);
}

void UprightPictures::NewFrame() {
    ++frame_;
    spent_ = 0;
    for (const std::shared_ptr<Texture>& source : readSources_) source->DropPixels();
    readSources_.clear();
    std::swap(askedNow_, askedLast_);
    askedNow_.clear();
    std::sort(askedLast_.begin(), askedLast_.end());
    if (frame_ % 60 != 0) return;
    // A kept list draws its pictures without asking for them: one still held there is in use, and would
    // otherwise be painted again, after a wait on the slow path, at the next whole rebuild.
    for (auto& [key, entry] : entries_)
        if (entry.picture.use_count() > 1) entry.askedAt = frame_;
    std::erase_if(entries_, [&](const auto& e) {
        const bool idle = e.second.askedAt + kIdleFrames < frame_;
        if (idle) pixels_ -= static_cast<long>(e.second.picture->width()) * e.second.picture->height();
        return idle;
    });
}

UprightPictures::Upright UprightPictures::For(const std::shared_ptr<Texture>& source, Vec2 o, Vec2 du,
                                              Vec2 dv, Tint colour) {
    Upright none;
    if (!source || source->isTarget() || source->width() < 1 || source->height() < 1) return none;
    const float area = std::fabs(du.x * dv.y - du.y * dv.x);
    if (!(area >= 1)) return none;
    const Vec2 whole{std::floor(o.x), std::floor(o.y)};
    // The same shape at the same place within a pixel makes the same picture.
    const Vec2 q{static_cast<float>(Sixtyfourths(o.x - whole.x)) / 64,
                 static_cast<float>(Sixtyfourths(o.y - whole.y)) / 64};
    const Key key{source->serial(),   source->version(),  Sixtyfourths(q.x),
                  Sixtyfourths(q.y),  Sixtyfourths(du.x), Sixtyfourths(du.y),
                  Sixtyfourths(dv.x), Sixtyfourths(dv.y), colour};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.askedAt = frame_;
        return {it->second.picture, whole.x + it->second.left, whole.y + it->second.top, false};
    }
    const size_t hash = KeyHash{}(key);
    auto last = std::lower_bound(askedLast_.begin(), askedLast_.end(), std::pair{hash, 0});
    const int held = (last != askedLast_.end() && last->first == hash ? last->second : 0) + 1;
    askedNow_.emplace_back(hash, held);
    if (held < kHoldFrames) return {nullptr, 0, 0, true};
    // Quantised as the key, so every frame that finds this picture sees it painted alike.
    const Vec2 qdu{static_cast<float>(key.dux) / 64, static_cast<float>(key.duy) / 64},
        qdv{static_cast<float>(key.dvx) / 64, static_cast<float>(key.dvy) / 64};
    const float xs[4] = {q.x, q.x + qdu.x, q.x + qdv.x, q.x + qdu.x + qdv.x};
    const float ys[4] = {q.y, q.y + qdu.y, q.y + qdv.y, q.y + qdu.y + qdv.y};
    const float left = std::floor(*std::min_element(xs, xs + 4)),
                top = std::floor(*std::min_element(ys, ys + 4));
    const int w = static_cast<int>(std::ceil(*std::max_element(xs, xs + 4)) - left),
              h = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4)) - top);
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return none;
    if (pixels_ + static_cast<long>(w) * h > kMaxPixels) return none;
    const long cost = static_cast<long>(w) * h * 4 +
                      (source->painted() ? 0 : static_cast<long>(source->width()) * source->height() * 9);
    if (spent_ > 0 && spent_ + cost > kFrameBudget) return {nullptr, 0, 0, true};
    spent_ += cost;
    const bool wasPainted = source->painted();
    // Painted again from the source whenever its pixels were let go after upload.
    std::shared_ptr<Texture> picture =
        Texture::CreateLazy(w, h, [source, left, top, q, qdu, qdv, colour](Texture& t) {
            Paint(t, *source, left, top, q, qdu, qdv, colour);
        });
    picture->smooth = source->smooth;
    picture->name = source->name + " upright";
    picture->pixels();  // painted now, within the frame's allowance
    // What was painted only to be read goes again at the next frame (the source keeps its painter).
    if (!wasPainted) readSources_.push_back(source);
    entries_[key] = {picture, left, top, frame_};
    pixels_ += static_cast<long>(w) * h;
    return {std::move(picture), whole.x + left, whole.y + top, false};
}

void UprightPictures::Paint(Texture& into, const Texture& source, float left, float top, Vec2 o, Vec2 du,
                            Vec2 dv, Tint colour) {
    const int w = into.width(), h = into.height(), sw = source.width(), sh = source.height();
    const std::vector<uint8_t>& src = source.pixels();
    std::vector<uint8_t>& out = into.pixels();
    std::fill(out.begin(), out.end(), uint8_t{0});
    const float det = du.x * dv.y - du.y * dv.x;
    if (det == 0) return;
    auto texel = [&](int x, int y) { return &src[(static_cast<size_t>(y) * sw + x) * 4]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float px = left + static_cast<float>(x) + 0.5f - o.x,
                        py = top + static_cast<float>(y) + 0.5f - o.y;
            const float s = (px * dv.y - py * dv.x) / det, t = (du.x * py - du.y * px) / det;
            if (!(s >= 0 && s < 1 && t >= 0 && t < 1)) continue;
            uint8_t* d = &out[(static_cast<size_t>(y) * w + x) * 4];
            // Tinted as the back-end modulates a picture.
            const auto tint = [&] {
                d[0] = static_cast<uint8_t>(d[0] * colour.r / 255),
                d[1] = static_cast<uint8_t>(d[1] * colour.g / 255);
                d[2] = static_cast<uint8_t>(d[2] * colour.b / 255),
                d[3] = static_cast<uint8_t>(d[3] * colour.a / 255);
            };
            // Texel centres sit at half-texel steps; the source's row 0 is its top (t runs up).
            const float fx = s * static_cast<float>(sw) - 0.5f, fy = (1 - t) * static_cast<float>(sh) - 0.5f;
            if (!source.smooth) {
                const uint8_t* p = texel(std::clamp(static_cast<int>(std::floor(fx + 0.5f)), 0, sw - 1),
                                         std::clamp(static_cast<int>(std::floor(fy + 0.5f)), 0, sh - 1));
                std::copy(p, p + 4, d);
                tint();
                continue;
            }
            const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
            const float ax = fx - static_cast<float>(x0), ay = fy - static_cast<float>(y0);
            float sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const float wgt = (i ? ax : 1 - ax) * (j ? ay : 1 - ay);
                    const uint8_t* p = texel(std::clamp(x0 + i, 0, sw - 1), std::clamp(y0 + j, 0, sh - 1));
                    // Weighted by alpha, so clear texels lend no colour to the edges.
                    const float a = wgt * p[3];
                    sum[0] += a * p[0], sum[1] += a * p[1], sum[2] += a * p[2], sum[3] += a;
                }
            if (sum[3] <= 0) continue;
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(std::min(255.0f, sum[c] / sum[3] + 0.5f));
            d[3] = static_cast<uint8_t>(std::min(255.0f, sum[3] + 0.5f));
            tint();
        }
    }
}

}  // namespace engine
