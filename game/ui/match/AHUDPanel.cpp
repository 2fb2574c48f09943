/*
 * Relays the local fighter's values to the fighter block and the crosshair, and turns some of them
 * into feedback. A drop in the health given to setPlayerHealth leads to OnHurt, which can start
 * the flash and shake the camera, while ShowHitMarker starts the marker. Flash and marker each set
 * a countdown that Update runs down, hiding the picture at its end. The pause button is placed
 * again each time the panel is enabled, scaled from its authored size.
 */
#include "game/ui/match/AHUDPanel.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeDescriptor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PlayOptions.h"
#include "game/entities/Player.h"
#include "game/input/TouchLayout.h"
#include "game/match/AGameSceneManager.h"
#include "game/match/GameCamera.h"
#include "game/ui/PushButton.h"
#include "game/ui/WidgetHelpers.h"
#include "game/ui/match/AGameUIManager.h"
#include "game/ui/match/AimHUD.h"
#include "game/ui/match/HighContrastHud.h"
#include "game/ui/match/PlayerHUD.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(AHUDPanel, AUIPanel);

void AHUDPanel::Describe(Engine::TypeBuilder<AHUDPanel>& type) {
  type.field("m_playerHUD", &AHUDPanel::m_playerHUD)
      .field("m_aimHUD", &AHUDPanel::m_aimHUD)
      .field("m_levelUpAnimator", &AHUDPanel::m_levelUpAnimator)
      .field("m_hitMarker", &AHUDPanel::m_hitMarker)
      .field("m_hurtFlash", &AHUDPanel::m_hurtFlash)
      .field("m_pauseButton", &AHUDPanel::m_pauseButton);
}

void AHUDPanel::Awake() {
  AUIPanel::Awake();
  // Both countdowns start at 0, and Update hides a picture only when its countdown runs out, so
  // one left visible in the scene has to be hidden here.
  Widgets::Show(m_hitMarker, false);
  Widgets::Show(m_hurtFlash, false);
}

void AHUDPanel::OnEnable() {
  PlacePauseButton();
}

void AHUDPanel::PlacePauseButton() {
  Engine::UI::RectTransform* box =
      m_pauseButton ? m_pauseButton->gameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
  if (!box) return;
  // Read at the first placement only, because the box's size is overwritten below. Reading it
  // again would compound the scale: at size 1.5 a 100-unit button would become 150, then 225 at
  // the next opening.
  if (!pauseButtonSize_) pauseButtonSize_ = box->sizeDelta();
  // The HUD fills the screen, so a fraction of the screen is one of the HUD's box.
  const Input::TouchLayout::Place place =
      Input::TouchLayout::Current().place(Input::TouchLayout::Element::PauseButton);
  // With both anchors on one point, sizeDelta is the button's whole size rather than a margin. The
  // middle pivot and zero offset then keep the button's centre on that point whatever its size.
  box->setAnchors(place.centre, place.centre);
  box->setPivot({0.5f, 0.5f});
  box->setAnchoredPosition({0.0f, 0.0f});
  box->setSizeDelta(*pauseButtonSize_ * place.size);
}

// Real time: the feedback of a hit reads the same at any game speed.
void AHUDPanel::Update() {
  const float delta = Engine::Time::unscaledDeltaTime();
  sinceHurtFlash_ += delta;
  // The step is taken inside the test, so the marker is hidden once, on the frame that reaches 0.
  // At 0.05 s a frame, 0.12 s goes to 0.07, 0.02 and -0.03, and the third frame hides it.
  if (hitMarkerLeft_ > 0.0f && (hitMarkerLeft_ -= delta) <= 0.0f) Widgets::Show(m_hitMarker, false);
  // This return has to stay below the marker's countdown and the spacing clock, which both run
  // while no flash is showing.
  if (hurtFlashLeft_ <= 0.0f) return;
  hurtFlashLeft_ -= delta;
  if (Engine::UI::Image* flash = m_hurtFlash.get()) {
    Engine::Color color = flash->color();
    // Alpha falls in a straight line with the time left: 0.05 s of 0.2 s gives 0.25. The clamp is
    // for the last frame, whose step can take the time below 0.
    color.a = std::max(0.0f, hurtFlashLeft_ / kHurtFlashTime);
    flash->setColor(color);
  }
  if (hurtFlashLeft_ <= 0.0f) Widgets::Show(m_hurtFlash, false);
}

void AHUDPanel::ShowHitMarker() {
  if (!m_hitMarker || !PlayOptions::Current().hitMarker) return;
  Widgets::Show(m_hitMarker, true);
  // A hit while the marker is still up refills the countdown to its full time instead of adding to
  // it.
  hitMarkerLeft_ = kHitMarkerTime;
}

void AHUDPanel::OnHurt() {
  const PlayOptions options = PlayOptions::Current();
  // sinceHurtFlash_ starts at the full spacing, so the first loss can flash at once. Losses at 0,
  // 0.2 and 0.4 s flash at 0 and 0.4, since the one at 0.2 comes too early and doesn't reset the
  // clock. The shake below isn't held to this spacing.
  if (options.hitFlash && m_hurtFlash && sinceHurtFlash_ >= kHurtFlashSpacing) {
    sinceHurtFlash_ = 0.0f;
    hurtFlashLeft_ = kHurtFlashTime;
    Widgets::Show(m_hurtFlash, true);
  }
  const auto* manager = dynamic_cast<const AGameUIManager*>(UIManager());
  const AGameSceneManager* match = manager ? manager->sceneManager() : nullptr;
  // Reduced motion keeps the view still whatever the shake option says.
  if (options.screenShake && !options.reducedMotion && match && match->camera())
    match->camera()->Shake(kShakeAmplitude, kShakeTime);
}

const Engine::TypeDescriptor& AHUDPanel::GetType() const {
  return *Engine::TypeOf<AHUDPanel>::descriptor;
}

void AHUDPanel::setPlayerHealth(std::int32_t health) {
  if (PlayerHUD* hud = m_playerHUD.get()) hud->setHealth(health);
  // A lastHealth_ of -1 means no value has come yet, so the first one never counts as a loss.
  // After that only a lower value does: 5, 3, 3, 4 calls OnHurt once, at the first 3.
  if (lastHealth_ >= 0 && health < lastHealth_) OnHurt();
  lastHealth_ = health;
}

void AHUDPanel::setPlayerMaxHealth(std::int32_t maxHealth) {
  if (PlayerHUD* hud = m_playerHUD.get()) hud->setMaxHealth(maxHealth);
}

void AHUDPanel::setPlayerCoins(std::int32_t coins) {
  if (PlayerHUD* hud = m_playerHUD.get()) hud->setCoins(coins);
}

void AHUDPanel::setPlayerInterestRatio(float ratio) {
  if (PlayerHUD* hud = m_playerHUD.get()) hud->setInterestRatio(ratio);
}

void AHUDPanel::setPlayerSavedCoins(std::int32_t coins) {
  if (PlayerHUD* hud = m_playerHUD.get()) hud->setSavedCoins(coins);
}

void AHUDPanel::setPlayerScore(std::int32_t score) {
  if (PlayerHUD* hud = m_playerHUD.get()) hud->setScore(score);
}

void AHUDPanel::setPlayerLevel(std::int32_t level) {
  if (PlayerHUD* hud = m_playerHUD.get()) hud->setLevel(level);
  // Fired per call, not per change: the same level passed twice sets the trigger twice.
  if (level > 0) Widgets::Fire(m_levelUpAnimator, "LevelUp");
}

void AHUDPanel::setPlayerWeapon(Entities::Weapons::AWeapon* weapon) {
  if (PlayerHUD* hud = m_playerHUD.get()) hud->setWeapon(weapon);
}

void AHUDPanel::setPlayerAmmo(std::int32_t ammo) {
  if (PlayerHUD* hud = m_playerHUD.get()) hud->setAmmo(ammo);
}

void AHUDPanel::setAimAxis(glm::vec2 axis) {
  if (AimHUD* aim = m_aimHUD.get()) aim->setAimDirection(axis);
}

void AHUDPanel::AddPowerUP(PowerUps::APowerUp& powerUp) {
  if (PlayerHUD* hud = m_playerHUD.get()) hud->AddPowerUp(powerUp);
  if (auto* contrast = gameObject().GetComponent<HighContrastHud>())
    contrast->Apply();  // the new entry's texts
}

}  // namespace Game::UI
