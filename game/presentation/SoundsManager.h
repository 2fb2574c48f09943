#pragma once
// Game::Audio::SoundsManager: the interface sounds of the whole application (clicks, confirm and cancel,
// the start-of-match jingle, level-up, crate hits and bursts; and the toggle and slider ticks, rewards
// claimed, purchases made or refused, the tutorial's steps, the match's start and end, the bonus gauge). It
// lives in the start scene beside the root and survives every scene load; a copy created later (the start
// scene loaded again) destroys itself at once, so `singleton` is always the first one.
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
  static void PlayToggleSound();
  static void PlaySliderSound();
  static void PlayRewardSound();
  static void PlayPurchaseSound();
  static void PlayDeniedSound();
  static void PlayTutorialStepSound();
  static void PlayMatchStartSound();
  static void PlayMatchEndSound();
  static void PlayGaugeSound();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<SoundsManager>& type) {
    type.field("m_clicSound", &SoundsManager::m_clicSound)
        .field("m_cancelSound", &SoundsManager::m_cancelSound)
        .field("m_confirmSound", &SoundsManager::m_confirmSound)
        .field("m_playGameSound", &SoundsManager::m_playGameSound)
        .field("m_levelUpSound", &SoundsManager::m_levelUpSound)
        .field("m_crateHitSound", &SoundsManager::m_crateHitSound)
        .field("m_crateExplodeSound", &SoundsManager::m_crateExplodeSound)
        .field("m_toggleSound", &SoundsManager::m_toggleSound)
        .field("m_sliderSound", &SoundsManager::m_sliderSound)
        .field("m_rewardSound", &SoundsManager::m_rewardSound)
        .field("m_purchaseSound", &SoundsManager::m_purchaseSound)
        .field("m_deniedSound", &SoundsManager::m_deniedSound)
        .field("m_tutorialStepSound", &SoundsManager::m_tutorialStepSound)
        .field("m_matchStartSound", &SoundsManager::m_matchStartSound)
        .field("m_matchEndSound", &SoundsManager::m_matchEndSound)
        .field("m_gaugeSound", &SoundsManager::m_gaugeSound);
  }

  // Asset paths of the clips (scene data).
  std::string m_clicSound;
  std::string m_cancelSound;
  std::string m_confirmSound;
  std::string m_playGameSound;
  std::string m_levelUpSound;
  std::vector<std::string> m_crateHitSound;
  std::vector<std::string> m_crateExplodeSound;
  std::string m_toggleSound;
  std::string m_sliderSound;
  std::string m_rewardSound;
  std::string m_purchaseSound;
  std::string m_deniedSound;
  std::string m_tutorialStepSound;
  std::string m_matchStartSound;
  std::string m_matchEndSound;
  std::string m_gaugeSound;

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
    Clip toggle;
    Clip slider;
    Clip reward;
    Clip purchase;
    Clip denied;
    Clip tutorialStep;
    Clip matchStart;
    Clip matchEnd;
    Clip gauge;
  };

  static void PlayOnSingleton(Clip Clips::*clip);
  static void PlayRandomOnSingleton(std::vector<Clip> Clips::*clips);
  void PlayClip(const Clip& clip) const;

  static inline SoundsManager* singleton_ = nullptr;
  Engine::Ref<Engine::AudioSource> audioSource_;
  Clips clips_;
};

}  // namespace Game::Audio
