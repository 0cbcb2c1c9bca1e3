// Rigs as JSON: read, posed in their setup pose and run through each animation.
#include <memory>
#include <string>

#include "engine/rig/animation_state.hpp"
#include "engine/rig/rig_data.hpp"
#include "engine/rig/skeleton.hpp"
#include "fuzz/fuzz_target.hpp"

// Plays the animations of an accepted rig one after another on a single skeleton and a single
// animation state. The poses are not checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto parsed = engine::RigData::Parse(fuzz::Text(data, size));
    if (!parsed) {
        if (parsed.error().empty()) fuzz::Fail("refused without a reason");
        return 0;
    }
    std::shared_ptr<const engine::RigData> rig = parsed.value();
    engine::Skeleton skeleton(rig);
    for (const engine::RigSkin& skin : rig->skins) skeleton.SetSkin(skin.name);
    engine::AnimationState state(rig);
    for (const engine::RigAnimation& anim : rig->animations) {
        // Only the skeleton starts afresh for each animation; the state carries over from the one
        // before.
        skeleton.SetToSetupPose();
        state.SetAnimation(0, anim.name, true);
        // The steps add up to about 7.52 seconds, starting with one that advances no time.
        for (float dt : {0.0f, 1 / 60.0f, 0.5f, 7.0f}) {
            state.Update(dt);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
        }
    }
    return 0;
}
