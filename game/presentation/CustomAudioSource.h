#pragma once
// Game::Audio::CustomAudioSource: a sound placed on an object (a shot, a box hit or break, ambience),
// faded and panned by its distance to the main camera (SoundFalloff) rather than by the engine.
//
// Play(force) restarts a playing sound only when forced, and skips a sound beyond m_maxDistance unless
// the source follows the camera (m_updateVolume). Once played, a following source keeps playing for the
// rest of its life: every frame it restarts when stopped and takes the current volume and pan. The
// driven engine source should not play on awake itself; with m_playOnAwake this one plays (forced) at
// Start. With m_audioClips empty the engine source's own clip plays.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/presentation/SoundFalloff.h"

namespace Game::Audio {

class CustomAudioSource : public Engine::Behaviour {
 public:
  void Play(bool forcePlay);
  [[nodiscard]] bool playing() const { return m_playing; }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Describe(Engine::TypeBuilder<CustomAudioSource>& type) {
    type.field("m_audioSource", &CustomAudioSource::m_audioSource)
        .field("m_audioClips", &CustomAudioSource::m_audioClips)
        .field("m_minDistance", &CustomAudioSource::m_minDistance)
        .field("m_maxDistance", &CustomAudioSource::m_maxDistance)
        .field("m_updateVolume", &CustomAudioSource::m_updateVolume)
        .field("m_playOnAwake", &CustomAudioSource::m_playOnAwake)
        .field("m_stereo", &CustomAudioSource::m_stereo)
        .message("Play", &CustomAudioSource::Play);
  }

  // The engine source it drives; when none is set, the one on the same object.
  Engine::Ref<Engine::AudioSource> m_audioSource;
  std::vector<std::string> m_audioClips;  // asset paths; one is drawn at random per play
  float m_minDistance = 5.0f;
  float m_maxDistance = 20.0f;
  bool m_updateVolume = false;
  bool m_playOnAwake = false;
  bool m_stereo = true;

 private:
  [[nodiscard]] SoundFalloff falloff() const { return {m_minDistance, m_maxDistance}; }
  void ApplyLevels(Engine::AudioSource& source) const;

  std::vector<std::shared_ptr<const Engine::AudioClip>> clips_;
  bool m_playing = false;
};

}  // namespace Game::Audio
