/*
 * Builds a vehicle's rig as JSON from its vector art and hands the game a loaded rig.
 * LoadVehicleRig asks the resource system first, and only when that fails does it run VehicleRig,
 * parse the result and register it under the same path. VehicleRig lays out the bones, gives each
 * part a slot and its attachments in the default skin, adds one skin per colour variant and takes
 * the animations from rigjson. The variant colours come from shifting hues in HSV, with greys,
 * dark tones, see-through fills and lamp colours left alone.
 */
#include "content/vehicles/VehicleRigs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/art/ArtKit.hpp"
#include "content/art/VehicleArt.hpp"
#include "content/vehicles/RigJson.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"

namespace content {

using engine::Art;
using engine::Color;
using nlohmann::json;
using rigjson::kUnit;

namespace {

// The colour variants of a vehicle's rig, from its row of the vehicle table.
std::vector<VehicleSkin> SkinLooks(int index) {
    // The table row has a fixed set of skin entries, and those without a name are skipped as
    // unused. The index is checked first because it goes straight into kVehicles.
    std::vector<VehicleSkin> looks;
    if (index < 0 || index >= kVehicleCount) return looks;
    for (const VehicleSkin& s : kVehicles[index].skins)
        if (s.name) looks.push_back(s);
    return looks;
}

// Gives hue in degrees from 0 up to 360, with saturation and value from 0 to 1. A grey has no hue
// and gets 0, which also avoids dividing by a zero d.
void ToHsv(Color c, float& h, float& s, float& v) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d <= 0) {
        h = 0;
    } else if (mx == c.r) {
        // Adding 6 before the remainder keeps reds that lean to blue positive: (1, 0, 0.5) gives
        // -0.5 + 6 = 5.5, so 330 degrees rather than -30.
        h = 60 * std::fmod((c.g - c.b) / d + 6, 6.0f);
    } else if (mx == c.g) {
        h = 60 * ((c.b - c.r) / d + 2);
    } else {
        h = 60 * ((c.r - c.g) / d + 4);
    }
}

Color FromHsv(float h, float s, float v, float a) {
    // A shifted hue may lie outside the circle on either side, and fmod keeps the sign, hence the
    // second round: -30 becomes 330, and 400 becomes 40.
    h = std::fmod(std::fmod(h, 360.0f) + 360, 360.0f);
    // c is the spread between the strongest and weakest channel, x the middle channel's share and
    // m the amount added to all three. For hue 330 at full saturation and value, c = 1, x = 0.5
    // and m = 0, and the last sector gives (1, 0, 0.5).
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    int sector = static_cast<int>(h / 60) % 6;
    switch (sector) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, a};
}

// Sums the differences of the three channels and ignores alpha, so a lamp matches its glow's
// colour despite small rounding differences.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.02f;
}

// keep: colours that stay as they are (the emergency lamps, whose glow keeps its colour).
Color Repaint(Color c, const VehicleSkin& look, const std::vector<Color>& keep) {
    float h, s, v;
    ToHsv(c, h, s, v);
    // Only opaque, clearly coloured and not too dark paint changes. Windows drawn see-through,
    // grey metal and near-black lines would otherwise shift with the body.
    if (c.a < 0.99f || s < 0.35f || v < 0.25f) return c;
    for (Color k : keep)
        if (Near(c, k)) return c;
    // The hue turns by look.hue degrees and the value is multiplied and held to 0..1; saturation
    // and alpha stay. A hue of 30 with a shift of 200 ends at 230.
    return FromHsv(h + look.hue, s, std::clamp(v * look.value, 0.0f, 1.0f), c.a);
}

// Works on a copy, because the same art also serves the default skin and the other variants.
Art Repainted(const Art& art, const VehicleSkin& look, const std::vector<Color>& keep) {
    Art out = art;
    for (auto& shape : out.shapes) {
        if (shape.fill) shape.fill = Repaint(*shape.fill, look, keep);
        if (shape.stroke) shape.stroke = Repaint(*shape.stroke, look, keep);
    }
    return out;
}

// The lamp colours of a vehicle: the first shape of each glow is its lamp's colour, see-through.
std::vector<Color> LampColours(const std::vector<VehiclePart>& parts) {
    std::vector<Color> out;
    for (const VehiclePart& p : parts)
        if (p.motion == PartMotion::Flash && !p.art->shapes.empty() && p.art->shapes.front().fill) {
            Color c = *p.art->shapes.front().fill;
            // The glow is see-through but the lamp under it is opaque, so the colour is stored as
            // the lamp has it.
            c.a = 1;
            out.push_back(c);
        }
    return out;
}

// A puff of exhaust: three soft clouds about (0, 0) with one outline round them all (the edges first, the
// fills over them, so that no inner edge shows).
Art PuffArt() {
    Art a;
    struct Blob {
        engine::Vec2 c;
        float r;
    };
    const Blob blobs[] = {{{-14, -4}, 17}, {{10, 6}, 21}, {{-2, -12}, 14}};
    for (const Blob& b : blobs) a.Add(artkit::Disc(b.c, b.r + 4, artkit::Hex("#9aa5ba"), artkit::kNoLine));
    for (const Blob& b : blobs) a.Add(artkit::Disc(b.c, b.r, Color::White(), artkit::kNoLine));
    artkit::PivotAtOrigin(a);
    return a;
}

// Positions are relative to the parent and rounded to a thousandth of a unit. Only the root passes
// an empty parent, and then the key is left out.
json Bone(const std::string& name, const std::string& parent, float x, float y) {
    json b = {{"name", name}, {"x", std::round(x * 1000) / 1000}, {"y", std::round(y * 1000) / 1000}};
    if (!parent.empty()) b["parent"] = parent;
    return b;
}

json Attachment(const Art& art) {
    return {{"shape", art.ToJson()}};
}

// The same prefix test as RigInfo::Wheels, so the parts hung below the hull's bob here are the
// ones the animations turn. Keep the two alike.
bool IsWheel(const std::string& name) {
    return name.rfind("wheel", 0) == 0;
}

// The part's attachment names: its own name, then name_1, name_2 ... for further looks.
std::string FrameName(const std::string& part, size_t frame) {
    return frame == 0 ? part : part + "_" + std::to_string(frame);
}

}  // namespace

std::vector<std::string> VehicleSkins(int index) {
    if (index < 0 || index >= kVehicleCount) return {};
    std::vector<std::string> names{"default"};
    for (const VehicleSkin& look : SkinLooks(index)) names.emplace_back(look.name);
    return names;
}

std::string VehicleRigPath(int index) {
    return std::string("Rigs/") + VehicleName(index);
}

std::string VehicleRigFile(int index) {
    return std::string("rigs/") + VehicleName(index) + ".json";
}

json VehicleRig(int index) {
    if (index < 0 || index >= kVehicleCount) return nullptr;
    const auto& parts = VehicleParts(index);
    rigjson::RigInfo info;
    info.index = index;
    info.name = VehicleName(index);
    info.parts = &parts;
    const VehiclePart* back = FindVehiclePart(index, "wheel_back");
    // The tilt bone needs a pivot even for a vehicle without a back wheel, so a fixed place left
    // of the centre stands in.
    info.backX = back ? back->offset.x / kUnit : -1.4f;

    // The centre of the common box is the object's origin; the ground line lies below it.
    const float ground = (kVehicleGroundY - kVehiclePivot.y) / kUnit;
    // The animations address move, tilt, body and hull by name, so renaming a bone here means
    // changing them too. The offsets cancel out along the chain: tilt goes to (backX, ground),
    // body comes back to x = 0 on the ground line, and hull returns to the origin.
    json bones = json::array();
    bones.push_back(Bone("root", "", 0, 0));
    bones.push_back(Bone("move", "root", 0, 0));                // hops, drives and take-offs
    bones.push_back(Bone("tilt", "move", info.backX, ground));  // wheelies turn about the back wheel
    bones.push_back(Bone("body", "tilt", -info.backX, 0));      // squash and stretch stand on the ground
    bones.push_back(Bone("hull", "body", 0, -ground));  // the body's picture, bobbing above its wheels
    // The x is a place in the art, taken from the pivot and turned into units; the y is already in
    // units above the ground, where the body bone sits.
    const float exhaustX = (18 - kVehiclePivot.x) / kUnit, exhaustY = 0.4f;
    bones.push_back(Bone("puff", "body", exhaustX, exhaustY));
    bones.push_back(Bone("puff_2", "body", exhaustX - 0.1f, exhaustY + 0.1f));

    json slots = json::array();
    json attachments = json::object();
    Art puff = PuffArt();
    for (const char* p : {"puff", "puff_2"}) {
        slots.push_back({{"name", p}, {"bone", p}});
        attachments[p][p] = Attachment(puff);
    }
    for (const VehiclePart& part : parts) {
        // The art part called body hangs on the hull bone, since the bone called body is the one
        // that squashes about the ground. Its slot keeps the name body.
        std::string boneName = part.name == "body" ? "hull" : part.name;
        if (part.name != "body") {
            float x = part.offset.x / kUnit, y = part.offset.y / kUnit;
            // Wheels skip the hull so that its bobbing and shaking leave them in place. Their
            // parent lies on the ground line, so ground is taken off: with ground at -1.2, a wheel
            // at y = -0.9 gets 0.3.
            if (IsWheel(part.name))
                bones.push_back(Bone(part.name, "body", x, y - ground));
            else
                bones.push_back(Bone(part.name, "hull", x, y));
        }
        json slot = {{"name", part.name}, {"bone", boneName}};
        // Flash parts, like the puffs, name no starting attachment, so a glow waits for an
        // animation to show it.
        if (part.motion != PartMotion::Flash) slot["attachment"] = part.name;
        slots.push_back(slot);
        attachments[part.name][part.name] = Attachment(*part.art);
        for (size_t f = 0; f < part.frames.size(); ++f)
            attachments[part.name][FrameName(part.name, f + 1)] = Attachment(*part.frames[f]);
    }

    json skins = json::object();
    skins["default"] = {{"attachments", attachments}};
    // The body must be the first part in the list, as the variants take their repainted picture
    // from here.
    const VehiclePart& body = parts.front();
    const std::vector<Color> lamps = LampColours(parts);
    const std::vector<VehicleSkin> looks = SkinLooks(index);
    for (size_t k = 0; k < looks.size(); ++k) {
        json skin = {{"body", {{"body", Attachment(Repainted(*body.art, looks[k], lamps))}}}};
        // A still part's further looks go with the variants in turn (the taxi's roof sign); one without
        // looks of its own is repainted with the body (the bus's door).
        for (const VehiclePart& part : parts) {
            // Variant k uses further look k under the part's plain name, which is what the slot
            // asks for. With two further looks, variants 0 and 1 take one each and a third variant
            // gets no entry for this part.
            if (part.motion != PartMotion::Fixed || part.name == "body") continue;
            if (k < part.frames.size())
                skin[part.name] = {{part.name, Attachment(*part.frames[k])}};
            else if (part.frames.empty())
                skin[part.name] = {{part.name, Attachment(Repainted(*part.art, looks[k], lamps))}};
        }
        skins[looks[k].name] = {{"attachments", skin}};
    }

    return {{"name", info.name},
            {"bones", bones},
            {"slots", slots},
            {"skins", skins},
            {"animations", rigjson::VehicleAnimations(info)}};
}

// Gives null outside the table, and also when the JSON built from the art cannot be parsed, so
// callers must be ready for it.
std::shared_ptr<const engine::RigData> LoadVehicleRig(int index) {
    if (index < 0 || index >= kVehicleCount) return nullptr;
    const std::string path = VehicleRigPath(index);
    if (auto rig = engine::RigData::FromResource(path)) return rig;
    engine::Log::Warning("vehicle rig: " + path + " could not be read; building it from the art");
    engine::Result<std::shared_ptr<engine::RigData>> built = engine::RigData::FromJson(VehicleRig(index));
    if (!built) {
        engine::Log::Error("vehicle rig: " + path + ": " + built.error());
        return nullptr;
    }
    engine::Resources::Register<engine::RigData>(path, *built);
    return *built;
}

}  // namespace content
