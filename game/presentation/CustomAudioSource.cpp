/*
 * Drives an engine audio source with volume and pan taken from a SoundFalloff. Awake finds the
 * source and loads the clips, Play starts a sound, and Update then keeps a following source going.
 * m_playing links the two: Update does nothing until a Play has got through.
 */
#include "game/presentation/CustomAudioSource.h"

#include "engine/core/GameObject.h"
#include "game/presentation/SoundClips.h"

namespace Game::Audio {

ENGINE_REGISTER_TYPE(CustomAudioSource, Engine::Behaviour);

void CustomAudioSource::Awake() {
  if (!m_audioSource) m_audioSource = GetComponent<Engine::AudioSource>();
  clips_ = SoundClips::Load(m_audioClips);
}

// At Start rather than Awake: the driven source, maybe later in the file, has loaded its clip by then.
void CustomAudioSource::Start() {
  if (m_playOnAwake) Play(true);
}

void CustomAudioSource::Play(bool forcePlay) {
  Engine::AudioSource* source = m_audioSource.get();
  if (!source) return;
  if (source->isPlaying() && !forcePlay) return;
  // A following source may start out of range, since Update keeps adjusting its volume afterwards.
  if (falloff().OutOfRange(SoundFalloff::OffsetFromListener(*this)) && !m_updateVolume) return;
  // Levels are set before playing, so the sound does not start with those of an earlier play.
  ApplyLevels(*source);
  if (!clips_.empty()) source->setClip(SoundClips::PickRandom(clips_));
  source->Play();
  m_playing = true;
}

void CustomAudioSource::Update() {
  if (!m_playing || !m_updateVolume) return;
  Engine::AudioSource* source = m_audioSource.get();
  if (!source) return;
  if (!source->isPlaying()) source->Play();
  ApplyLevels(*source);
}

void CustomAudioSource::ApplyLevels(Engine::AudioSource& source) const {
  const SoundFalloff rule = falloff();
  const glm::vec2 offset = SoundFalloff::OffsetFromListener(*this);
  source.setVolume(rule.Volume(offset));
  if (m_stereo) source.setPanStereo(rule.Pan(offset));
}

}  // namespace Game::Audio
