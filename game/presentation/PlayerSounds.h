#pragma once
// Game::Audio::PlayerSounds: a fighter's sound bank. At Start it adds its voices to the fighter's object,
// all routed to audioMixerOutput: a hurt voice, a deposit voice and m_audioSourceCount general voices.
// Sounds fade and pan with the fighter's distance to the main camera (SoundFalloff) and are not played
// at all beyond m_maxDistance.
//
// Invariants callers rely on: hit sounds never overlap (a hit while the hurt voice still plays is
// silent); the deposit sound, asked for every step while banking, restarts only after its clip ended;
// any other sound takes the first free general voice and is dropped when every one is busy. Before
// Start (no voices yet) every sound is dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/presentation/SoundFalloff.h"

namespace Game::Audio {

class PlayerSounds : public Engine::Behaviour {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;

  void PlayPlayerHitSound();
  void PlayBotHitSound();
  void PlayDeathSound();
  void PlayBotDeathSound();
  void PlayHeartSound();
  void PlayCoinSound();
  void PlayWeaponSound();
  void PlayPowerUpSound();
  void PlayDepositSound();
  void PlayKillSound();
  void PlayReviveSound();
  void PlayEmptySound();
  // On the first free general voice, with the distance's volume and pan.
  void PlaySound(const Clip& clip);

  [[nodiscard]] const std::vector<Engine::Ref<Engine::AudioSource>>& sources() const { return m_sources; }
  [[nodiscard]] Engine::AudioSource* hurtSource() const { return m_hurtSource.get(); }
  [[nodiscard]] Engine::AudioSource* depositSource() const { return m_depositSource.get(); }

  void Awake() override;
  void Start() override;

  static void Describe(Engine::TypeBuilder<PlayerSounds>& type) {
    type.field("m_audioSourceCount", &PlayerSounds::m_audioSourceCount)
        .field("audioMixerOutput", &PlayerSounds::audioMixerOutput)
        .field("m_minDistance", &PlayerSounds::m_minDistance)
        .field("m_maxDistance", &PlayerSounds::m_maxDistance)
        .field("m_hitAudioClips", &PlayerSounds::m_hitAudioClips)
        .field("m_botHitAudioClips", &PlayerSounds::m_botHitAudioClips)
        .field("m_powerUpAudioClips", &PlayerSounds::m_powerUpAudioClips)
        .field("m_weaponAudioClips", &PlayerSounds::m_weaponAudioClips)
        .field("m_heartAudioClips", &PlayerSounds::m_heartAudioClips)
        .field("m_coinAudioClips", &PlayerSounds::m_coinAudioClips)
        .field("m_moneyAudioClips", &PlayerSounds::m_moneyAudioClips)
        .field("m_deathAudioClips", &PlayerSounds::m_deathAudioClips)
        .field("m_botDeathAudioClips", &PlayerSounds::m_botDeathAudioClips)
        .field("m_killAudioClips", &PlayerSounds::m_killAudioClips)
        .field("m_reviveAudioClips", &PlayerSounds::m_reviveAudioClips)
        .field("m_emptyAudioClips", &PlayerSounds::m_emptyAudioClips);
  }

  std::int32_t m_audioSourceCount = 1;
  Engine::AudioMixerGroup audioMixerOutput = Engine::AudioMixerGroup::SFX;
  float m_minDistance = 5.0f;
  float m_maxDistance = 20.0f;
  // Asset paths of the clips (scene data); one of a set is drawn at random per play.
  std::vector<std::string> m_hitAudioClips;
  std::vector<std::string> m_botHitAudioClips;
  std::vector<std::string> m_powerUpAudioClips;
  std::vector<std::string> m_weaponAudioClips;
  std::vector<std::string> m_heartAudioClips;
  std::vector<std::string> m_coinAudioClips;
  std::vector<std::string> m_moneyAudioClips;
  std::vector<std::string> m_deathAudioClips;
  std::vector<std::string> m_botDeathAudioClips;
  std::vector<std::string> m_killAudioClips;    // the fighter was credited with a kill
  std::vector<std::string> m_reviveAudioClips;  // back in the match after dying
  std::vector<std::string> m_emptyAudioClips;   // the held weapon ran dry

 private:
  struct Clips {
    std::vector<Clip> hit;
    std::vector<Clip> botHit;
    std::vector<Clip> powerUp;
    std::vector<Clip> weapon;
    std::vector<Clip> heart;
    std::vector<Clip> coin;
    std::vector<Clip> money;
    std::vector<Clip> death;
    std::vector<Clip> botDeath;
    std::vector<Clip> kill;
    std::vector<Clip> revive;
    std::vector<Clip> empty;
  };

  [[nodiscard]] SoundFalloff falloff() const { return {m_minDistance, m_maxDistance}; }
  [[nodiscard]] Engine::AudioSource* AddVoice();
  void PlayRandom(const std::vector<Clip>& clips);
  // A dedicated voice plays only when it is silent, so its sounds never overlap.
  void PlayOnDedicatedVoice(Engine::AudioSource* voice, const std::vector<Clip>& clips);
  void PlayOn(Engine::AudioSource& voice, const Clip& clip, glm::vec2 offset) const;

  std::vector<Engine::Ref<Engine::AudioSource>> m_sources;
  Engine::Ref<Engine::AudioSource> m_hurtSource;
  Engine::Ref<Engine::AudioSource> m_depositSource;
  Clips clips_;
};

}  // namespace Game::Audio
