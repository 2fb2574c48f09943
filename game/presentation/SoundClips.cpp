#include "game/presentation/SoundClips.h"

#include "engine/core/Random.h"

namespace Game::Audio {

SoundClips::Clip SoundClips::Load(const std::string& assetPath) {
  return Engine::AudioClip::Load(assetPath);
}

std::vector<SoundClips::Clip> SoundClips::Load(const std::vector<std::string>& assetPaths) {
  std::vector<Clip> clips;
  clips.reserve(assetPaths.size());
  for (const std::string& path : assetPaths)
    if (Clip clip = Load(path)) clips.push_back(std::move(clip));
  return clips;
}

SoundClips::Clip SoundClips::PickRandom(const std::vector<Clip>& clips) {
  if (clips.empty()) return nullptr;
  return clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace Game::Audio
