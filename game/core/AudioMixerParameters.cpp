/*
 * Passes decibel values on to the engine's mixer and keeps a copy of each by name.
 */
#include "game/core/AudioMixerParameters.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioMixer.h"

namespace Game {

void AudioMixerParameters::SetFloat(std::string_view name, float decibels) {
  spdlog::debug("AudioMixer: {} = {} dB", name, decibels);
  // Stored before the mixer is asked, so GetFloat returns the value even when the mixer rejects
  // the name.
  values_[std::string(name)] = decibels;
  if (!Engine::AudioMixer::Get().SetFloat(name, decibels))
    spdlog::warn("AudioMixer: no exposed parameter \"{}\"", name);
}

std::optional<float> AudioMixerParameters::GetFloat(std::string_view name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace Game
