#pragma once
// Game::Audio::SoundClips: loading the clips our sound behaviours name in scene data, and the uniform
// random pick among a set of variants. A missing or corrupt file loads as the engine's silent stand-in
// (after one logged line), an empty path as no clip; a pick from an empty set is no clip.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Game::Audio {

struct SoundClips {
  using Clip = std::shared_ptr<const Engine::AudioClip>;

  [[nodiscard]] static Clip Load(const std::string& assetPath);
  [[nodiscard]] static std::vector<Clip> Load(const std::vector<std::string>& assetPaths);
  [[nodiscard]] static Clip PickRandom(const std::vector<Clip>& clips);
};

}  // namespace Game::Audio
