#pragma once
// Game::AudioMixerParameters: the seam through which the game sets the mixer's exposed decibel
// parameters ("Volume", "MusicVolume", "SFXVolume"). The root hands the player data one of these; it sets
// the engine's mixer and remembers the values, so tests can read back what the game asked for.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

class AudioMixerParameters {
 public:
  AudioMixerParameters() = default;
  AudioMixerParameters(const AudioMixerParameters&) = delete;
  AudioMixerParameters& operator=(const AudioMixerParameters&) = delete;
  virtual ~AudioMixerParameters() = default;

  virtual void SetFloat(std::string_view name, float decibels);
  // The last value set, or nullopt.
  [[nodiscard]] std::optional<float> GetFloat(std::string_view name) const;

  static constexpr float kSilence = -80.0f;

 private:
  std::map<std::string, float, std::less<>> values_;
};

}  // namespace Game
