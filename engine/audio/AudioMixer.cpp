/*
 * Stores one decibel value per group and converts it to a linear gain on request. SetFloat and
 * GetFloat find the slot by name, GainOf by group, so a change counts from the next GainOf call.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/EngineContext.h"

#include <cmath>
#include <optional>

namespace Engine {

namespace {
std::optional<std::size_t> ParameterIndex(std::string_view name) {
  if (name == "Volume") return static_cast<std::size_t>(AudioMixerGroup::Master);
  if (name == "MusicVolume") return static_cast<std::size_t>(AudioMixerGroup::Music);
  if (name == "SFXVolume") return static_cast<std::size_t>(AudioMixerGroup::SFX);
  return std::nullopt;
}
}  // namespace

namespace {
const EngineContext::Registration<AudioMixer> registration{EngineContext::Part::AudioMixer};
}

AudioMixer& AudioMixer::Get() {
  return EngineContext::Get<AudioMixer>(EngineContext::Part::AudioMixer);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  const auto index = ParameterIndex(name);
  // NaN would pass both limits in DecibelsToGain and come out as a NaN gain.
  if (!index || std::isnan(decibels)) return false;
  decibels_[*index] = decibels;
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  const auto index = ParameterIndex(name);
  if (!index) return false;
  decibels = decibels_[*index];
  return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
  // The cut gives exact silence where the formula would leave 0.0001 at -80 dB. -20 dB gives 0.1,
  // and +6 dB is held at 1.
  if (decibels <= kSilenceDecibels) return 0.0f;
  return std::pow(10.0f, std::min(decibels, 0.0f) / 20.0f);
}

float AudioMixer::GainOf(AudioMixerGroup group) const {
  const float master = DecibelsToGain(decibels_[static_cast<std::size_t>(AudioMixerGroup::Master)]);
  // Returned here so that the master gain is not applied twice.
  if (group == AudioMixerGroup::Master) return master;
  return master * DecibelsToGain(decibels_[static_cast<std::size_t>(group)]);
}

}  // namespace Engine
