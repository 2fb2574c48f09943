/*
 * Turns each fighter sound request into a clip, a voice, and a volume and pan taken from the
 * offset to the listener. Awake loads the clip sets and Start creates the voices. Hit and deposit
 * requests go through PlayOnDedicatedVoice, while the others pick a clip and search the general
 * pool in PlaySound. Both routes end in PlayOn, which sets up the chosen voice and starts it.
 */
#include "game/presentation/PlayerSounds.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/presentation/SoundClips.h"

namespace Game::Audio {

ENGINE_REGISTER_TYPE(PlayerSounds, Engine::Behaviour);

void PlayerSounds::Awake() {
  // Clips is filled by position, so this order must match the struct's declaration. Its members
  // share one type, so a swapped pair would still compile and play the wrong set.
  clips_ = {SoundClips::Load(m_hitAudioClips),      SoundClips::Load(m_botHitAudioClips),
            SoundClips::Load(m_powerUpAudioClips),  SoundClips::Load(m_weaponAudioClips),
            SoundClips::Load(m_heartAudioClips),    SoundClips::Load(m_coinAudioClips),
            SoundClips::Load(m_moneyAudioClips),    SoundClips::Load(m_deathAudioClips),
            SoundClips::Load(m_botDeathAudioClips), SoundClips::Load(m_killAudioClips),
            SoundClips::Load(m_reviveAudioClips),   SoundClips::Load(m_emptyAudioClips)};
}

void PlayerSounds::Start() {
  m_hurtSource = AddVoice();
  m_depositSource = AddVoice();
  for (std::int32_t i = 0; i < m_audioSourceCount; ++i) m_sources.emplace_back(AddVoice());
}

Engine::AudioSource* PlayerSounds::AddVoice() {
  Engine::AudioSource* voice = gameObject().AddComponent<Engine::AudioSource>();
  // A voice only sounds when asked; it has no clip yet, so its first enable played nothing.
  voice->m_playOnAwake = false;
  voice->setOutputAudioMixerGroup(audioMixerOutput);
  return voice;
}

void PlayerSounds::PlayPlayerHitSound() {
  PlayOnDedicatedVoice(m_hurtSource.get(), clips_.hit);
}
void PlayerSounds::PlayBotHitSound() {
  // Uses the same voice as PlayPlayerHitSound, so either kind of hit blocks the other until its
  // clip ends.
  PlayOnDedicatedVoice(m_hurtSource.get(), clips_.botHit);
}
void PlayerSounds::PlayDepositSound() {
  PlayOnDedicatedVoice(m_depositSource.get(), clips_.money);
}
void PlayerSounds::PlayDeathSound() {
  PlayRandom(clips_.death);
}
void PlayerSounds::PlayBotDeathSound() {
  PlayRandom(clips_.botDeath);
}
void PlayerSounds::PlayHeartSound() {
  PlayRandom(clips_.heart);
}
void PlayerSounds::PlayCoinSound() {
  PlayRandom(clips_.coin);
}
void PlayerSounds::PlayWeaponSound() {
  PlayRandom(clips_.weapon);
}
void PlayerSounds::PlayPowerUpSound() {
  PlayRandom(clips_.powerUp);
}

void PlayerSounds::PlayKillSound() {
  PlayRandom(clips_.kill);
}
void PlayerSounds::PlayReviveSound() {
  PlayRandom(clips_.revive);
}
void PlayerSounds::PlayEmptySound() {
  PlayRandom(clips_.empty);
}

void PlayerSounds::PlayRandom(const std::vector<Clip>& clips) {
  PlaySound(SoundClips::PickRandom(clips));
}

void PlayerSounds::PlaySound(const Clip& clip) {
  const glm::vec2 offset = SoundFalloff::OffsetFromListener(*this);
  if (!clip || falloff().OutOfRange(offset)) return;
  // An empty reference is skipped before isPlaying is called on it.
  const auto free = std::find_if(
      m_sources.begin(), m_sources.end(),
      [](const Engine::Ref<Engine::AudioSource>& voice) { return voice && !voice->isPlaying(); });
  if (free == m_sources.end()) return;  // every voice busy: this sound is dropped
  PlayOn(**free, clip, offset);
}

void PlayerSounds::PlayOnDedicatedVoice(Engine::AudioSource* voice, const std::vector<Clip>& clips) {
  const glm::vec2 offset = SoundFalloff::OffsetFromListener(*this);
  // The clip is picked only after these tests, so a refused request draws no random number, unlike
  // PlayRandom, which picks first.
  if (!voice || clips.empty() || falloff().OutOfRange(offset) || voice->isPlaying()) return;
  PlayOn(*voice, SoundClips::PickRandom(clips), offset);
}

void PlayerSounds::PlayOn(Engine::AudioSource& voice, const Clip& clip, glm::vec2 offset) const {
  const SoundFalloff rule = falloff();
  // Volume and pan are set once per play; they do not follow a fighter who moves while the clip
  // sounds.
  voice.setClip(clip);
  voice.setVolume(rule.Volume(offset));
  voice.setPanStereo(rule.Pan(offset));
  voice.Play();
}

}  // namespace Game::Audio
