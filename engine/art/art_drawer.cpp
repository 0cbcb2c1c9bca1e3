/*
 * Places art in the world as one quad: the memo supplies the inputs and world matrix, and the
 * art's box is scaled, mirrored if asked and transformed into four tinted corners.
 */
#include "engine/art/art_drawer.hpp"

#include "engine/scene/transform.hpp"

namespace engine {

ArtDrawer::Inputs ArtDrawer::inputs() const {
    if (!art) return {};
    return {ArtInputs::Of(art.get()), color, pixelsPerUnit, flipX};
}

uint64_t ArtDrawer::inputsStamp() const {
    return memo_.Stamp(inputs(), [this] { return transform().localToWorldMatrix(); });
}

void ArtDrawer::Collect(DrawSink& out) const {
    // The stamp is discarded; the call comes first so that memo_ is current when Draw reads it.
    inputsStamp();
    Draw(memo_.own(), memo_.placed(), image_, out);
}

void ArtDrawer::Draw(const Inputs& in, const Mat4& world, ArtImage& image, DrawSink& out) {
    const Art* art = in.art.art;
    if (!art || art->drawsNothing()) return;
    const float pixelsPerUnit = in.pixelsPerUnit;
    Vec2 lo, sz;
    art->Box(lo, sz);
    Vec2 pivotPt{lo.x + art->pivot.x * sz.x, lo.y + art->pivot.y * sz.y};
    float k = 1.0f / (pixelsPerUnit > 0 ? pixelsPerUnit : 100);
    const Mat4& mat = world;
    auto corner = [&](float x, float y) {
        // The pivot lands on the local origin, so flipX mirrors the art about its pivot.
        Vec3 p{(x - pivotPt.x) * k, (y - pivotPt.y) * k, 0};
        if (in.flipX) p.x = -p.x;
        return mat.MultiplyPoint(p);
    };
    const Vec3 corners[4] = {corner(lo.x, lo.y), corner(lo.x + sz.x, lo.y), corner(lo.x + sz.x, lo.y + sz.y),
                             corner(lo.x, lo.y + sz.y)};
    ArtImage::MakeBatch(out.emplace_back(), *art, image, corners, in.color);
}

}  // namespace engine
