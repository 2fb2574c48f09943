#pragma once
// Game::UI::AHUDPanel: the match's HUD, the root panel while the local fighter plays. The match
// controller pushes the fighter's values into it (it observes nothing itself) and it hands them to its
// parts: the fighter block (PlayerHUD), the crosshair (AimHUD) and the level-up banner, which plays
// ("LevelUp") on every level above 0. Every variant registers and is found as AHUDPanel. Keys and pad
// buttons never reach its controls (the pad's A also fires), so it is authored with m_keyboardNavigation
// off.
//
// Hit feedback: a shot of the local fighter that lands shows m_hitMarker for a moment; a loss of health
// flashes m_hurtFlash (at most three times a second) and shakes the camera. Each follows its play option
// (HitMarker, HitFlash, ScreenShake), read when it happens.
//
// m_pauseButton goes where the player's touch layout puts it (TouchLayout), read each time the HUD opens.
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/AUIPanel.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Image;
}
namespace Game::Entities::Weapons {
class AWeapon;
}
namespace Game::PowerUps {
class APowerUp;
}

namespace Game::UI {

class AimHUD;
class PlayerHUD;

class AHUDPanel : public AUIPanel {
 public:
  Engine::Ref<PlayerHUD> m_playerHUD;
  Engine::Ref<AimHUD> m_aimHUD;
  Engine::Ref<Engine::Animator> m_levelUpAnimator;
  Engine::Ref<Engine::UI::Image> m_hitMarker;
  Engine::Ref<Engine::UI::Image> m_hurtFlash;
  Engine::Ref<PushButton> m_pauseButton;

  static void Describe(Engine::TypeBuilder<AHUDPanel>& type);

  [[nodiscard]] const Engine::TypeDescriptor& GetType() const override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void setPlayerHealth(std::int32_t health);
  void setPlayerMaxHealth(std::int32_t maxHealth);
  void setPlayerCoins(std::int32_t coins);
  void setPlayerInterestRatio(float ratio);
  void setPlayerSavedCoins(std::int32_t coins);
  void setPlayerScore(std::int32_t score);
  void setPlayerLevel(std::int32_t level);
  void setPlayerWeapon(Entities::Weapons::AWeapon* weapon);
  void setPlayerAmmo(std::int32_t ammo);
  void setAimAxis(glm::vec2 axis);
  void AddPowerUP(PowerUps::APowerUp& powerUp);
  void ShowHitMarker();

  static constexpr float kHitMarkerTime = 0.12f;
  static constexpr float kHurtFlashTime = 0.2f;
  static constexpr float kHurtFlashSpacing = 1.0f / 3.0f;
  static constexpr float kShakeAmplitude = 0.12f;
  static constexpr float kShakeTime = 0.25f;

 private:
  void OnHurt();
  void PlacePauseButton();

  std::int32_t lastHealth_ = -1;
  float hitMarkerLeft_ = 0.0f;
  float hurtFlashLeft_ = 0.0f;
  float sinceHurtFlash_ = kHurtFlashSpacing;
  std::optional<glm::vec2> pauseButtonSize_;  // as authored
};

}  // namespace Game::UI
