// The mixer: named groups in a tree ("Master" → "GUI", "Animals", "Env"), each with a volume in decibels,
// and parameters exposed by name that set a group's volume ("GUIVol" → the "GUI" group).
// A source routed to a group sounds at its volume × the gains of the group and all its ancestors.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr float kSilentDecibels = -80.0f;  // at or below: gain 0
inline constexpr float kMaxDecibels = 20.0f;      // above: clamped (gain 10)

// 10^(dB/20); 0 at or below -80 dB; clamped at +20 dB.
float DecibelsToGain(float decibels);

class AudioMixerGroup {
  public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : name_(std::move(name)), parent_(std::move(parent)) {}

    const std::string& name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }
    float volumeDecibels() const { return volumeDb_; }
    void SetVolumeDecibels(float db) { volumeDb_ = db; }
    // This group's gain times its ancestors' gains.
    float gain() const;

  private:
    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
    float volumeDb_ = 0;
};

class AudioMixer {
  public:
    explicit AudioMixer(std::string name = "Mixer") : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // Adds a group under parentName ("" = a root). Returns the existing group for a known name; nullptr
    // (and a warning) for an unknown parent.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name, const std::string& parentName = "");
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // Exposes the volume of a group under a parameter name. False (and a warning) for an unknown group.
    bool ExposeVolume(const std::string& parameter, const std::string& groupName);
    // Sets an exposed parameter in decibels. False when no parameter has that name.
    bool SetFloat(const std::string& parameter, float decibels);
    // Reads an exposed parameter. False (value untouched) when no parameter has that name.
    bool GetFloat(const std::string& parameter, float& decibels) const;

  private:
    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> exposed_;
};

}  // namespace engine
