#include "game/core/AudioMixerParameters.h"

#include <spdlog/spdlog.h>

namespace Game {

void AudioMixerParameters::SetFloat(std::string_view name, float decibels) {
  spdlog::debug("AudioMixer: {} = {} dB", name, decibels);
  values_[std::string(name)] = decibels;
}

std::optional<float> AudioMixerParameters::GetFloat(std::string_view name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace Game
