/*
 * Turns the drawing functions of the vehicle table into finished pictures, one whole picture and
 * one list of movable parts per vehicle. The public functions reach them through Get, which checks
 * the index, builds the vehicle on first use and keeps it for the rest of the run. The Design
 * helpers at the top are what the drawing functions use to fill the body and the parts. The
 * generic wheel stands apart: it is made anew on each call.
 */
#include "content/art/VehicleArt.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "content/art/VehicleDesigns.hpp"
#include "engine/core/log.hpp"

namespace content {

using engine::Art;
using engine::Color;
using engine::Vec2;

namespace designs {

// The wheel is drawn about (0, 0) of its own part and placed by its centre, so turning the part
// turns the wheel on its axle.
void Design::Wheel(const std::string& name, Vec2 centre, float r, engine::Color hub, int lugs) {
    artkit::AddWheel(Part(name, centre, PartMotion::Roll), {0, 0}, r, hub, lugs);
}

engine::Color WindowBlue() {
    return artkit::Hex("#bfe9ff");
}
engine::Color Chrome() {
    return artkit::Hex("#c9cfdb");
}

void AddWindow(Art& art, std::vector<Vec2> poly) {
    art.Add(artkit::Poly(poly, WindowBlue(), 5));
    // A diagonal shine across the glass, cut to its outline.
    float lo = 1e9f, hi = -1e9f;
    for (Vec2 p : poly) {
        lo = std::min(lo, p.x + p.y);
        hi = std::max(hi, p.x + p.y);
    }
    // The shine is the strip where x + y lies between a and b. For a 100 x 50 window at the
    // origin, x + y runs from 0 to 150, so the strip covers 48 to 69. The second clip negates both
    // normal and limit to keep the side above a.
    float a = lo + (hi - lo) * 0.32f, b = lo + (hi - lo) * 0.46f;
    auto band = artkit::ClipHalfPlane(artkit::ClipHalfPlane(poly, {1, 1}, b), {-1, -1}, -a);
    if (band.size() >= 3) art.Add(artkit::Poly(band, artkit::Hex("#ffffffb0"), 0));
}

// Cheek and smile become fixed shapes of the body, in box coordinates. The eye gets its own part
// about (0, 0), so squeezing it leaves the rest of the face alone.
void Design::AddFace(const Face& face) {
    artkit::AddCheek(body, face.cheek, face.eyeRadius * 0.75f);
    artkit::AddSmile(body, face.smile, face.smileWidth);
    artkit::AddEye(Part("eye", face.eye, PartMotion::Blink), {0, 0}, face.eyeRadius);
}

// Discs go from large to small, as each covers the middle of the one before. Build leaves Flash
// parts out of the whole picture.
void Design::Beacon(const std::string& name, Vec2 centre, engine::Color light) {
    Art& glow = Part(name, centre, PartMotion::Flash);
    Color halo = light;
    halo.a = 0.45f;
    glow.Add(artkit::Disc({0, 0}, 27, halo, artkit::kNoLine));
    glow.Add(artkit::Disc({0, 0}, 17, artkit::Lighter(light, 0.35f), artkit::kNoLine));
    glow.Add(artkit::Disc({0, 0}, 8, Color::White(), artkit::kNoLine));
}

// The reference points into the parts vector, and the next call may move that vector's contents.
// Finish drawing into one part before adding another. Parts are drawn in the order they are added.
Art& Design::Part(const std::string& name, Vec2 centre, PartMotion motion) {
    parts.push_back({name, Art{}, centre, motion, {}});
    return parts.back().art;
}

}  // namespace designs

namespace {

// Each vehicle's drawing, in the table's order.
using DesignFn = designs::Design (*)();
// Each table row expands to the name of its drawing function, so the row's position is also the
// vehicle's index.
#define VEHICLE(vehicleName, ...) designs::vehicleName,
constexpr DesignFn kDesigns[] = {
#include "content/tables/Vehicles.def"
};
#undef VEHICLE
static_assert(std::size(kDesigns) == kVehicleCount);

struct Built {
    std::shared_ptr<Art> whole;
    std::vector<VehiclePart> parts;
};

// Sets the shared box instead of one fitted to the shapes, so that vehicles of different sizes
// keep the same ground line and centre.
void UseCommonBox(Art& art) {
    art.origin = {0, 0};
    art.size = {kVehicleWidth, kVehicleHeight};
    art.pivot = {0.5f, 0.5f};
}

Built Build(int index) {
    designs::Design d = kDesigns[static_cast<size_t>(index)]();
    Built b;
    // The whole picture copies the body before the body is moved into its own part. In the other
    // order the copy would be taken from a moved-from drawing.
    auto whole = std::make_shared<Art>(d.body);
    UseCommonBox(*whole);
    auto body = std::make_shared<Art>(std::move(d.body));
    UseCommonBox(*body);
    b.parts.push_back({"body", body, {}, kVehiclePivot, {0, 0}, PartMotion::Fixed});
    auto pivoted = [](Art&& a) {
        auto art = std::make_shared<Art>(std::move(a));
        artkit::PivotAtOrigin(*art);
        return art;
    };
    for (auto& p : d.parts) {
        // This must also run before p.art is moved below. Frames are not added, so the still
        // picture shows just the part's first look.
        if (p.motion != PartMotion::Flash) artkit::AddArt(*whole, p.art, p.centre);
        std::vector<std::shared_ptr<Art>> frames;
        for (Art& f : p.frames) frames.push_back(pivoted(std::move(f)));
        // The offset is measured from the pivot (200, 130): a part centred at (90, 60) gets (-110,
        // -70).
        b.parts.push_back({p.name, pivoted(std::move(p.art)), std::move(frames), p.centre,
                           p.centre - kVehiclePivot, p.motion});
    }
    b.whole = whole;
    return b;
}

// Designs are drawn on first use and kept: the meshes tessellate once.
const Built* Get(int index) {
    // The array never grows or moves, so pointers and references into a built vehicle stay valid.
    static std::array<std::optional<Built>, kVehicleCount> cache;
    if (index < 0 || index >= kVehicleCount) return nullptr;
    auto& slot = cache[static_cast<size_t>(index)];
    if (!slot) slot = Build(index);
    return &*slot;
}

}  // namespace

std::shared_ptr<Art> VehicleArt(int index) {
    if (const Built* b = Get(index)) return b->whole;
    engine::Log::Warning("vehicle art: no vehicle " + std::to_string(index) + "; drawing a placeholder");
    return Art::Placeholder();
}

std::shared_ptr<Art> VehicleArt(const std::string& name) {
    int i = VehicleIndex(name);
    if (i >= 0) return VehicleArt(i);
    engine::Log::Warning("vehicle art: no vehicle named '" + name + "'; drawing a placeholder");
    return Art::Placeholder();
}

const std::vector<VehiclePart>& VehicleParts(int index) {
    // A bad index gets this lasting empty list, so the returned reference is valid and loops over
    // it do nothing.
    static const std::vector<VehiclePart> none;
    const Built* b = Get(index);
    return b ? b->parts : none;
}

const VehiclePart* FindVehiclePart(int index, const std::string& part) {
    // The first part with the name wins. The pointer belongs to the cache and must not be deleted.
    for (const VehiclePart& p : VehicleParts(index))
        if (p.name == part) return &p;
    return nullptr;
}

std::shared_ptr<Art> VehiclePartArt(int index, const std::string& part) {
    if (const VehiclePart* p = FindVehiclePart(index, part)) return p->art;
    engine::Log::Warning("vehicle art: vehicle " + std::to_string(index) + " has no part '" + part +
                         "'; drawing a placeholder");
    return Art::Placeholder();
}

std::shared_ptr<Art> WheelArt(float radius) {
    auto a = std::make_shared<Art>();
    // A radius of 1 or less falls back to 38. The result is not cached, so a caller may change it
    // freely.
    artkit::AddWheel(*a, {0, 0}, radius > 1 ? radius : 38, artkit::Hex("#ffd23f"));
    artkit::PivotAtOrigin(*a);
    return a;
}

}  // namespace content
