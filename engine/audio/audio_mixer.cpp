/*
 * Turns decibel levels into linear gains and keeps the group tree with its exposed parameters. A
 * parent has to be added before its children, because a group gets its parent once, when it is
 * made. An exposed parameter holds the group itself, so SetFloat changes the same volume that
 * gain() reads on its next call.
 */
#include "engine/audio/audio_mixer.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

float DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // also NaN
    // -20 dB gives 10^-1 = 0.1; +26 dB is cut to 20 first and gives 10.
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float AudioMixerGroup::gain() const {
    // The walk to the root ends early at 0, so one silent ancestor silences the branch. A group at
    // -20 dB under a parent at -20 dB gives 0.1 × 0.1 = 0.01.
    float g = DecibelsToGain(volumeDb_);
    // Groups are a tree built by AddGroup, so the chain ends.
    for (const AudioMixerGroup* p = parent_.get(); p && g > 0; p = p->parent_.get())
        g *= DecibelsToGain(p->volumeDb_);
    return g;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name,
                                                      const std::string& parentName) {
    // A known name returns before parentName is looked at, so a repeated call never moves a group.
    if (auto g = FindGroup(name)) return g;
    std::shared_ptr<AudioMixerGroup> parent;
    if (!parentName.empty()) {
        parent = FindGroup(parentName);
        if (!parent) {
            Log::Warning("Audio mixer '" + name_ + "' has no group '" + parentName + "' to put '" + name +
                         "' under");
            return nullptr;
        }
    }
    groups_.push_back(std::make_shared<AudioMixerGroup>(name, std::move(parent)));
    return groups_.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    for (auto& g : groups_)
        if (g->name() == name) return g;
    return nullptr;
}

bool AudioMixer::ExposeVolume(const std::string& parameter, const std::string& groupName) {
    auto g = FindGroup(groupName);
    if (!g) {
        Log::Warning("Audio mixer '" + name_ + "' has no group '" + groupName + "' for parameter '" +
                     parameter + "'");
        return false;
    }
    // Exposing the same parameter again redirects it to the new group.
    exposed_[parameter] = std::move(g);
    return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    // Stored unclamped, so GetFloat returns the number as set; the limits apply in DecibelsToGain.
    it->second->SetVolumeDecibels(decibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    decibels = it->second->volumeDecibels();
    return true;
}

}  // namespace engine
