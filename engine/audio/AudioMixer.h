#pragma once
// Engine::AudioMixer: the three output groups every sound goes through (master, music, sound effects)
// and their exposed decibel parameters "Volume" (master), "MusicVolume" and "SFXVolume".
//
// 0 dB is full volume, -80 dB (or lower) silence; a group's gain is 10^(dB/20), clamped to at most 0 dB,
// and a sound's level is its own volume × its group's gain × the master gain. A part of the engine context
// (AudioMixer::Get()); changes reach playing sounds within the frame.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace Engine {

enum class AudioMixerGroup : std::uint8_t { Master = 0, Music = 1, SFX = 2 };

template <>
struct EnumNames<AudioMixerGroup> {
  static constexpr EnumEntry<AudioMixerGroup> entries[] = {
      {AudioMixerGroup::Master, "Master"}, {AudioMixerGroup::Music, "Music"}, {AudioMixerGroup::SFX, "SFX"}};
};

class AudioMixer {
 public:
  static constexpr float kSilenceDecibels = -80.0f;

  static AudioMixer& Get();

  // False (and nothing changes) for a name that is not exposed.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& decibels) const;
  void ClearFloat(std::string_view name) { SetFloat(name, 0.0f); }

  // The linear gain a sound of this group plays at (master included).
  [[nodiscard]] float GainOf(AudioMixerGroup group) const;
  [[nodiscard]] static float DecibelsToGain(float decibels);
  void Reset() { decibels_ = {}; }

 private:
  friend class EngineContext;
  AudioMixer() = default;
  std::array<float, 3> decibels_{};
};

}  // namespace Engine
