#pragma once
// Game::Audio::SoundsManager: the interface sounds of the whole application (clicks, confirm and cancel,
// the start-of-match jingle, level-up, crate hits and bursts). It lives in the start scene beside the
// root and survives every scene load; a copy created later (the start scene loaded again) destroys
// itself at once, so `singleton` is always the first one.
//
// Every play operation is static and plays on the singleton's one audio source, so a new interface sound
// cuts the one before. When no manager exists (a scene opened on its own, a test) the operations do
// nothing, so callers that expect the manager never need to check isInitialized.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Audio {

class SoundsManager : public Engine::Behaviour {
 public:
  [[nodiscard]] static SoundsManager* singleton() { return singleton_; }
  [[nodiscard]] static bool isInitialized() { return singleton_ != nullptr; }
  [[nodiscard]] Engine::AudioSource* audioSource() const { return audioSource_.get(); }

  static void PlayClicSound();
  static void PlayCancelSound();
  static void PlayConfirmSound();
  static void PlayPlayGameSound();
  static void PlayLevelUpSound();
  // A uniformly random clip of the crate arrays.
  static void PlayCrateHitSound();
  static void PlayCrateExplodeSound();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<SoundsManager>& type) {
    type.field("m_clicSound", &SoundsManager::m_clicSound)
        .field("m_cancelSound", &SoundsManager::m_cancelSound)
        .field("m_confirmSound", &SoundsManager::m_confirmSound)
        .field("m_playGameSound", &SoundsManager::m_playGameSound)
        .field("m_levelUpSound", &SoundsManager::m_levelUpSound)
        .field("m_crateHitSound", &SoundsManager::m_crateHitSound)
        .field("m_crateExplodeSound", &SoundsManager::m_crateExplodeSound);
  }

  // Asset paths of the clips (scene data).
  std::string m_clicSound;
  std::string m_cancelSound;
  std::string m_confirmSound;
  std::string m_playGameSound;
  std::string m_levelUpSound;
  std::vector<std::string> m_crateHitSound;
  std::vector<std::string> m_crateExplodeSound;

 private:
  using Clip = std::shared_ptr<const Engine::AudioClip>;
  struct Clips {
    Clip clic;
    Clip cancel;
    Clip confirm;
    Clip playGame;
    Clip levelUp;
    std::vector<Clip> crateHit;
    std::vector<Clip> crateExplode;
  };

  static void PlayOnSingleton(Clip Clips::*clip);
  static void PlayRandomOnSingleton(std::vector<Clip> Clips::*clips);
  void PlayClip(const Clip& clip) const;

  static inline SoundsManager* singleton_ = nullptr;
  Engine::Ref<Engine::AudioSource> audioSource_;
  Clips clips_;
};

}  // namespace Game::Audio
