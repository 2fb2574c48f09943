/*
 * Routes static play calls to the one live manager and its single audio source. The first instance
 * to wake claims singleton_, caches its source and loads the clips; OnDestroy gives the claim up
 * again. The public operations name a member of Clips, the two singleton helpers look it up in the
 * live instance's bank, and PlayClip starts it.
 */
#include "game/presentation/SoundsManager.h"

#include "engine/core/GameObject.h"
#include "game/presentation/SoundClips.h"

namespace Game::Audio {

ENGINE_REGISTER_TYPE(SoundsManager, Engine::Behaviour);

void SoundsManager::Awake() {
  if (singleton_) {
    // The start scene was loaded again: the running manager stays, this copy goes.
    Engine::Destroy(&gameObject());
    // Leaving here keeps the duplicate from taking over singleton_ or loading a second set of
    // clips.
    return;
  }
  singleton_ = this;
  audioSource_ = GetComponent<Engine::AudioSource>();
  Engine::DontDestroyOnLoad(&gameObject());
  // Filled by position, so the order must follow the declaration of Clips. Most neighbours share a
  // type, and swapping two of them would compile but play the wrong sound.
  clips_ = {SoundClips::Load(m_clicSound),         SoundClips::Load(m_cancelSound),
            SoundClips::Load(m_confirmSound),      SoundClips::Load(m_playGameSound),
            SoundClips::Load(m_levelUpSound),      SoundClips::Load(m_crateHitSound),
            SoundClips::Load(m_crateExplodeSound), SoundClips::Load(m_toggleSound),
            SoundClips::Load(m_sliderSound),       SoundClips::Load(m_rewardSound),
            SoundClips::Load(m_purchaseSound),     SoundClips::Load(m_deniedSound),
            SoundClips::Load(m_tutorialStepSound), SoundClips::Load(m_matchStartSound),
            SoundClips::Load(m_matchEndSound),     SoundClips::Load(m_gaugeSound)};
}

void SoundsManager::OnDestroy() {
  // A duplicate also gets here when it is destroyed; the comparison stops it from clearing the
  // running manager's claim.
  if (singleton_ == this) singleton_ = nullptr;
}

void SoundsManager::PlayClicSound() {
  PlayOnSingleton(&Clips::clic);
}
void SoundsManager::PlayCancelSound() {
  PlayOnSingleton(&Clips::cancel);
}
void SoundsManager::PlayConfirmSound() {
  PlayOnSingleton(&Clips::confirm);
}
void SoundsManager::PlayPlayGameSound() {
  PlayOnSingleton(&Clips::playGame);
}
void SoundsManager::PlayLevelUpSound() {
  PlayOnSingleton(&Clips::levelUp);
}
void SoundsManager::PlayCrateHitSound() {
  PlayRandomOnSingleton(&Clips::crateHit);
}
void SoundsManager::PlayCrateExplodeSound() {
  PlayRandomOnSingleton(&Clips::crateExplode);
}

void SoundsManager::PlayToggleSound() {
  PlayOnSingleton(&Clips::toggle);
}
void SoundsManager::PlaySliderSound() {
  PlayOnSingleton(&Clips::slider);
}
void SoundsManager::PlayRewardSound() {
  PlayOnSingleton(&Clips::reward);
}
void SoundsManager::PlayPurchaseSound() {
  PlayOnSingleton(&Clips::purchase);
}
void SoundsManager::PlayDeniedSound() {
  PlayOnSingleton(&Clips::denied);
}
void SoundsManager::PlayTutorialStepSound() {
  PlayOnSingleton(&Clips::tutorialStep);
}
void SoundsManager::PlayMatchStartSound() {
  PlayOnSingleton(&Clips::matchStart);
}
void SoundsManager::PlayMatchEndSound() {
  PlayOnSingleton(&Clips::matchEnd);
}
void SoundsManager::PlayGaugeSound() {
  PlayOnSingleton(&Clips::gauge);
}

// Takes a pointer to member rather than a clip, so callers need no instance and the bank is read
// only once singleton_ is known to exist.
void SoundsManager::PlayOnSingleton(Clip Clips::*clip) {
  if (singleton_) singleton_->PlayClip(singleton_->clips_.*clip);
}

void SoundsManager::PlayRandomOnSingleton(std::vector<Clip> Clips::*clips) {
  if (singleton_) singleton_->PlayClip(SoundClips::PickRandom(singleton_->clips_.*clips));
}

void SoundsManager::PlayClip(const Clip& clip) const {
  Engine::AudioSource* source = audioSource_.get();
  // Returning before setClip means a request without a clip leaves the sound now playing
  // untouched.
  if (!source || !clip) return;
  source->setClip(clip);
  source->Play();
}

}  // namespace Game::Audio
