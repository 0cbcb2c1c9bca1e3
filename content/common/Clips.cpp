/*
 * Builds a uniform scaling animation by feeding one curve to both the x and y scale of the same
 * path.
 */
#include "content/common/Clips.hpp"

namespace content {

std::shared_ptr<engine::AnimationClip> ScaleClip(const std::string& name, engine::WrapMode wrap,
                                                 std::initializer_list<engine::Keyframe> keys,
                                                 const std::string& path) {
    engine::AnimationCurve curve;
    float length = 0;
    for (const engine::Keyframe& k : keys) {
        curve.AddKey(k);
        // The last key wins, so keys must come in rising time: 0, 0.2, 0.5 gives length 0.5. No
        // keys give length 0.
        length = k.time;
    }
    auto clip = std::make_shared<engine::AnimationClip>(name, length, wrap);
    clip->Add(path, engine::ClipProperty::ScaleX, curve);
    clip->Add(path, engine::ClipProperty::ScaleY, curve);
    return clip;
}

}  // namespace content
