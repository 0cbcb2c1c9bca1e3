/*
 * Turns JSON into a shared RigData that names its parts by index. Text goes from Load through
 * Parse and FromJson to ReadRig, which reads bones, then slots, then skins and animations, because
 * each stage resolves names against the lists filled before it. A fault in the bones rejects the
 * rig, while a bad slot, colour or timeline name is passed over and the rest is kept.
 * InstallLoader ties the same path to the resource system, and the Find methods serve both the
 * reader and later callers.
 */
#include "engine/rig/rig_data.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

namespace {

using nlohmann::json;

// A missing key and a value of the wrong kind both give the fallback. find() on JSON that is not
// an object finds nothing, so a stray number in a key list reads as a key made of defaults.
float Num(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// With the default fallback, a missing text and an empty one look the same to the caller, which is
// how unnamed bones and slots are caught.
std::string Str(const json& j, const char* key, std::string fallback = "") {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool IsHexColour(const std::string& s) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // The unsigned char parameter matters: isxdigit is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    return std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// A missing colour is normal and falls back silently; one that is present but malformed falls back
// with a warning that tells where it stands.
Color ColourOf(const json& j, const char* key, Color fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_string() && IsHexColour(it->get<std::string>()))
        return Color::FromHex(it->get<std::string>().c_str());
    Log::Warning("bad colour at " + where + " (want \"#rrggbb\" or \"#rrggbbaa\")");
    return fallback;
}

// An unknown curve name reads as linear, without a warning.
RigCurve CurveOf(const json& k) {
    std::string c = Str(k, "curve", "linear");
    if (c == "stepped") return RigCurve::Stepped;
    if (c == "smooth") return RigCurve::Smooth;
    return RigCurve::Linear;
}

// Playback finds keys by binary search, so they must be in time order. The stable sort keeps keys
// with equal times as written: with A then B both at 1, the value runs up to A and jumps to B at
// 1.
void SortByTime(auto& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

// Reads only the last key, so the track must be sorted first. An empty track leaves d as it was.
float LastTime(const auto& keys, float d) {
    return keys.empty() ? d : std::max(d, keys.back().time);
}

// Inline art that cannot be parsed costs only the drawing: the attachment stays in the skin under
// its name, with a null vector, so the rest of the rig still loads.
RigAttachment AttachmentOf(const std::string& rig, const std::string& name, const json& a) {
    RigAttachment at;
    at.name = name;
    at.art = Str(a, "art");
    if (auto it = a.find("shape"); it != a.end()) {
        at.shape = *it;
        std::vector<std::string> warnings;
        Result<std::shared_ptr<Art>> vector = Art::FromJson(at.shape, &warnings);
        for (const std::string& w : warnings)
            Log::Warning("Rig " + rig + ": attachment \"" + name + "\": " + w);
        if (!vector)
            Log::Warning("Rig " + rig + ": attachment \"" + name + "\" not drawn: " + vector.error());
        // value_or gives nullptr for a failed parse, after the error has been logged above.
        at.vector = vector.value_or(nullptr);
    }
    at.x = Num(a, "x", 0);
    at.y = Num(a, "y", 0);
    at.rotation = Num(a, "rotation", 0);
    at.scaleX = Num(a, "scaleX", 1);
    at.scaleY = Num(a, "scaleY", 1);
    return at;
}

}  // namespace

namespace {

// Runs in a fixed order: slots look up bones, skins look up slots, and animations look up both.
// Moving a stage ahead of one it depends on would make its names unknown.
Result<std::shared_ptr<RigData>> ReadRig(const json& j) {
    if (!j.is_object()) {
        return Fail("a rig is a JSON object");
    }
    auto rig = std::make_shared<RigData>();
    rig->name = Str(j, "name");

    // Bones: parents must come first, so the world pose is one pass in order.
    auto bones = j.find("bones");
    if (bones == j.end() || !bones->is_array() || bones->empty()) {
        return Fail("a rig needs a \"bones\" array with at least one bone");
    }
    for (const json& b : *bones) {
        RigBone bone;
        bone.name = Str(b, "name");
        // Each bone read so far was stored, so the size of the list is the index of this one, and
        // the message can point to a bone without a name.
        if (bone.name.empty()) {
            return Fail("bone " + std::to_string(rig->bones.size()) + " has no name");
        }
        // FindBone returns the first match, so a second bone of the same name could never be
        // reached by slots or animations.
        if (rig->FindBone(bone.name) >= 0) {
            return Fail("bone \"" + bone.name + "\" is named twice");
        }
        std::string parent = Str(b, "parent");
        if (!parent.empty()) {
            // The bone itself is not in the list yet, so it cannot be its own parent, and parent
            // links cannot form a loop. A bone with no parent text keeps -1 and is a root.
            bone.parent = rig->FindBone(parent);
            if (bone.parent < 0) {
                return Fail("bone \"" + bone.name + "\": parent \"" + parent + "\" is not an earlier bone");
            }
        }
        bone.x = Num(b, "x", 0);
        bone.y = Num(b, "y", 0);
        bone.rotation = Num(b, "rotation", 0);
        bone.scaleX = Num(b, "scaleX", 1);
        bone.scaleY = Num(b, "scaleY", 1);
        rig->bones.push_back(std::move(bone));
    }

    if (auto slots = j.find("slots"); slots != j.end() && slots->is_array()) {
        for (const json& s : *slots) {
            RigSlot slot;
            slot.name = Str(s, "name");
            std::string bone = Str(s, "bone");
            slot.bone = rig->FindBone(bone);
            // A skipped slot is never stored, so later slots close up and the indices in skins and
            // timelines count only the slots kept. An empty bone name fails too, since no stored
            // bone has one.
            if (slot.name.empty() || slot.bone < 0 || rig->FindSlot(slot.name) >= 0) {
                Log::Warning("Rig " + rig->name + ": slot \"" + slot.name +
                             "\" skipped (no name, unknown bone \"" + bone + "\" or named twice)");
                continue;
            }
            slot.color = ColourOf(s, "color", Color::White(), "slot " + slot.name);
            slot.attachment = Str(s, "attachment");
            rig->slots.push_back(std::move(slot));
        }
    }

    if (auto skins = j.find("skins"); skins != j.end() && skins->is_object()) {
        // A JSON object of this type iterates in key order, so skins come out sorted by name, not
        // in the order of the file.
        for (auto& [skinName, sj] : skins->items()) {
            RigSkin skin;
            skin.name = skinName;
            if (auto at = sj.find("attachments"); at != sj.end() && at->is_object()) {
                for (auto& [slotName, list] : at->items()) {
                    int slot = rig->FindSlot(slotName);
                    if (slot < 0 || !list.is_object()) {
                        Log::Warning("Rig " + rig->name + ": skin \"" + skinName +
                                     "\" names unknown slot \"" + slotName + "\"");
                        continue;
                    }
                    // An attachment that is not an object is read as an empty one: no art,
                    // position 0 and scale 1.
                    for (auto& [attName, a] : list.items())
                        skin.attachments[slot][attName] =
                            AttachmentOf(rig->name, attName, a.is_object() ? a : json::object());
                }
            }
            if (auto cols = sj.find("colors"); cols != sj.end() && cols->is_object()) {
                for (auto& [slotName, c] : cols->items()) {
                    int slot = rig->FindSlot(slotName);
                    // Unknown slots are passed over here without a warning, unlike in the
                    // attachments above.
                    if (slot < 0) continue;
                    // ColourOf looks a colour up by key, so the bare value is wrapped in a small
                    // object. A malformed colour falls back to the slot's own setup colour.
                    json one{{"c", c}};
                    skin.colors[slot] = ColourOf(one, "c", rig->slots[slot].color, "skin " + skinName);
                }
            }
            rig->skins.push_back(std::move(skin));
        }
    }
    // Added only when the data has none, and at the front, so looking up "default" succeeds on
    // each rig this reader returns.
    if (!rig->FindSkin("default")) rig->skins.insert(rig->skins.begin(), RigSkin{"default", {}, {}});

    if (auto anims = j.find("animations"); anims != j.end() && anims->is_object()) {
        for (auto& [animName, aj] : anims->items()) {
            RigAnimation anim;
            anim.name = animName;
            // The latest key time over all bone and slot tracks of this animation; each track read
            // below can only raise it.
            float last = 0;
            if (auto bj = aj.find("bones"); bj != aj.end() && bj->is_object()) {
                for (auto& entry : bj->items()) {
                    // Named rather than a structured binding: clang before 16 cannot capture those.
                    const std::string& boneName = entry.key();
                    const json& tl = entry.value();
                    int bone = rig->FindBone(boneName);
                    if (bone < 0) {
                        Log::Warning("Rig " + rig->name + ": animation \"" + animName +
                                     "\" names unknown bone \"" + boneName + "\"");
                        continue;
                    }
                    RigBoneTimeline t;
                    t.bone = bone;
                    // Reads one kind of track into out. When kb is null the second number stays 0,
                    // as for rotation, where only the first is used.
                    auto keys = [&](const char* kind, std::vector<RigKey>& out, const char* ka,
                                    const char* kb, float def) {
                        auto it = tl.find(kind);
                        if (it == tl.end() || !it->is_array()) return;
                        for (const json& k : *it)
                            out.push_back(RigKey{Num(k, "time", 0), Num(k, ka, def), kb ? Num(k, kb, def) : 0,
                                                 CurveOf(k)});
                        SortByTime(out);
                        last = LastTime(out, last);
                    };
                    keys("rotate", t.rotate, "value", nullptr, 0);
                    keys("translate", t.translate, "x", "y", 0);
                    // Scale defaults to 1 because playback multiplies by it: a key that gives only
                    // x leaves y unchanged, where 0 would flatten the bone.
                    keys("scale", t.scale, "x", "y", 1);
                    anim.bones.push_back(std::move(t));
                }
            }
            if (auto sj = aj.find("slots"); sj != aj.end() && sj->is_object()) {
                for (auto& [slotName, tl] : sj->items()) {
                    int slot = rig->FindSlot(slotName);
                    if (slot < 0) {
                        Log::Warning("Rig " + rig->name + ": animation \"" + animName +
                                     "\" names unknown slot \"" + slotName + "\"");
                        continue;
                    }
                    RigSlotTimeline t;
                    t.slot = slot;
                    if (auto c = tl.find("color"); c != tl.end() && c->is_array()) {
                        for (const json& k : *c)
                            t.color.push_back(RigColorKey{
                                Num(k, "time", 0),
                                ColourOf(k, "color", Color::White(), "animation " + animName), CurveOf(k)});
                        SortByTime(t.color);
                        last = LastTime(t.color, last);
                    }
                    if (auto a = tl.find("attachment"); a != tl.end() && a->is_array()) {
                        // A key without a name stores "", which hides the slot from that time on.
                        for (const json& k : *a)
                            t.attachment.push_back(RigAttachmentKey{Num(k, "time", 0), Str(k, "name")});
                        SortByTime(t.attachment);
                        last = LastTime(t.attachment, last);
                    }
                    anim.slots.push_back(std::move(t));
                }
            }
            // With bone keys up to 0.8 and an attachment key at 1.2, the length is 1.2 unless one
            // is given. A given length wins even when it is shorter, and a negative one becomes 0.
            anim.duration = std::max(0.0f, Num(aj, "duration", last));
            rig->animations.push_back(std::move(anim));
        }
    }
    return rig;
}

}  // namespace

// Exceptions stop here and become an error result, so callers have one kind of failure to handle.
Result<std::shared_ptr<RigData>> RigData::FromJson(const json& j) {
    try {
        return ReadRig(j);
    } catch (const std::exception& e) {
        // The reader checks kinds before it reads; this is the net under a check forgotten.
        return Fail(std::string("unreadable: ") + e.what());
    }
}

Result<std::shared_ptr<RigData>> RigData::Parse(std::string_view text) {
    json j = ParseJsonText(text);
    if (j.is_discarded()) {
        return Fail("not valid JSON");
    }
    return FromJson(j);
}

// Both failures, an unreadable file and damaged contents, are logged with the path and end in
// nullptr.
std::shared_ptr<RigData> RigData::Load(std::string_view pathOrUrl) {
    std::optional<std::string> text = Files::ReadText(pathOrUrl);
    if (!text) {
        Log::Error("cannot read the rig " + std::string(pathOrUrl));
        return nullptr;
    }
    Result<std::shared_ptr<RigData>> rig = Parse(*text);
    if (!rig) Log::Error(std::string(pathOrUrl) + ": " + rig.error());
    return rig.value_or(nullptr);
}

void RigData::InstallLoader() {
    Resources::SetLoader<RigData>([](const std::string& path) -> std::shared_ptr<RigData> {
        // "Rigs/Taxi" → "<data>/rigs/Taxi.json"; nothing outside the data folder.
        const std::string prefix = "Rigs/";
        // rfind from position 0 tests only the start of the path. Two dots are refused anywhere,
        // so a name such as "Rigs/a..b" is turned down as well.
        if (path.rfind(prefix, 0) != 0 || path.find("..") != std::string::npos) return nullptr;
        return Load(Files::DataFile("rigs/" + path.substr(prefix.size()) + ".json"));
    });
}

std::shared_ptr<RigData> RigData::FromResource(const std::string& path) {
    InstallLoader();
    return Resources::Get<RigData>(path);
}

// A linear search that gives the first match or -1. ReadRig calls it on the half-built rig, where
// it sees only the bones stored so far.
int RigData::FindBone(std::string_view n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return static_cast<int>(i);
    return -1;
}

int RigData::FindSlot(std::string_view n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}

const RigSkin* RigData::FindSkin(std::string_view n) const {
    for (const RigSkin& s : skins)
        if (s.name == n) return &s;
    return nullptr;
}

// The pointer leads into the vector, so it holds only while the rig lives and its animations are
// not added to or removed.
const RigAnimation* RigData::FindAnimation(std::string_view n) const {
    for (const RigAnimation& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

std::vector<std::string> RigData::animationNames() const {
    std::vector<std::string> out;
    for (const RigAnimation& a : animations) out.push_back(a.name);
    return out;
}

std::vector<std::string> RigData::skinNames() const {
    std::vector<std::string> out;
    for (const RigSkin& s : skins) out.push_back(s.name);
    return out;
}

}  // namespace engine
