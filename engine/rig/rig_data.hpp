// Rig data: the shared, read-only description of a 2D character: bones (a tree of local poses),
// slots (what each bone carries, in draw order, with a colour and a default attachment), skins
// (named sets of attachments and slot colours) and animations (bone keys and slot switches).
// Attachments carry vector art (the format of docs/content.md, "Vector art"), inline or by resource
// path; inline art is parsed once at load and shared by every character using the rig. The rig itself
// never draws (SkeletonDrawer does). Read from JSON ("Rigs" in docs/content.md); damaged data gives an
// error text and no rig.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/art/art.hpp"
#include "engine/core/error_policy.hpp"
#include "engine/core/math.hpp"

namespace engine {

struct RigBone {
    std::string name;
    int parent = -1;  // index into bones, always before this bone; -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // setup pose; rotation in degrees
};

struct RigSlot {
    std::string name;
    int bone = 0;
    Color color;
    std::string attachment;  // "" = nothing shown in the setup pose
};

struct RigAttachment {
    std::string name;
    std::string art;                    // a vector-art resource path, or "" when the shape is inline
    nlohmann::json shape;               // inline vector art (null when art names a resource)
    std::shared_ptr<const Art> vector;  // shape, parsed at load (nullptr without one)
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // placement on the bone
};

struct RigSkin {
    std::string name;
    // slot index → attachment name → attachment
    std::map<int, std::map<std::string, RigAttachment>> attachments;
    std::map<int, Color> colors;  // slot colours this skin sets in the setup pose
};

// How the value goes from one key to the next.
enum class RigCurve { Linear, Stepped, Smooth };

struct RigKey {
    float time = 0;
    float a = 0, b = 0;  // rotate: a = degrees; translate/scale: a = x, b = y
    RigCurve curve = RigCurve::Linear;
};

struct RigColorKey {
    float time = 0;
    Color color;
    RigCurve curve = RigCurve::Linear;
};

struct RigAttachmentKey {
    float time = 0;
    std::string name;  // "" hides the slot
};

struct RigBoneTimeline {
    int bone = 0;
    std::vector<RigKey> rotate, translate, scale;
};

struct RigSlotTimeline {
    int slot = 0;
    std::vector<RigColorKey> color;
    std::vector<RigAttachmentKey> attachment;
};

struct RigAnimation {
    std::string name;
    float duration = 0;  // seconds: given, else the last key time
    std::vector<RigBoneTimeline> bones;
    std::vector<RigSlotTimeline> slots;
};

class RigData {
  public:
    std::string name;
    std::vector<RigBone> bones;
    std::vector<RigSlot> slots;
    std::vector<RigSkin> skins;  // "default" is always there (maybe empty)
    std::vector<RigAnimation> animations;

    // The rig, or why the data cannot make one; problems that leave a usable rig (an unknown bone in a
    // key, a bad colour) are logged as warnings and skipped.
    static Result<std::shared_ptr<RigData>> FromJson(const nlohmann::json& j);
    static Result<std::shared_ptr<RigData>> Parse(std::string_view text);
    // Reads a file (a path or a "file://" address); logs an error and gives nullptr when it fails.
    static std::shared_ptr<RigData> Load(std::string_view pathOrUrl);
    // Lets Resources::Get<RigData>("Rigs/Taxi") read "<data>/rigs/Taxi.json".
    static void InstallLoader();
    // Resources::Get<RigData>(path) with the loader installed (resets forget loaders); nullptr and an
    // error logged when the file is missing or damaged.
    static std::shared_ptr<RigData> FromResource(const std::string& path);

    int FindBone(std::string_view n) const;
    int FindSlot(std::string_view n) const;
    const RigSkin* FindSkin(std::string_view n) const;
    const RigAnimation* FindAnimation(std::string_view n) const;
    std::vector<std::string> animationNames() const;
    std::vector<std::string> skinNames() const;
};

}  // namespace engine
