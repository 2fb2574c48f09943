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

// Whether a pick happens at all depends on the sound device (a sound is dropped while every voice is
// busy), so picks draw from the presentation source and never shift the match's random sequence.
SoundClips::Clip SoundClips::PickRandom(const std::vector<Clip>& clips) {
  if (clips.empty()) return nullptr;
  const int pick = Engine::Random::Presentation().Range(0, static_cast<int>(clips.size()));
  return clips[static_cast<std::size_t>(pick)];
}

}  // namespace Game::Audio
