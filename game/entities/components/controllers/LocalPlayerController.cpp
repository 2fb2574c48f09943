/*
 * Turns device input into a fighter's move and aim axes each frame and rumbles the device when
 * that fighter's health falls. Awake looks the named axes up once, so Update can read them by id.
 * In Update the hurt check comes before the dead check, the raw axes are set before the aim assist
 * reads the aim back, and shooting is updated last, once the aim is final.
 */
#include "game/entities/components/controllers/LocalPlayerController.h"

#include <glm/geometric.hpp>

#include "game/core/PlayOptions.h"
#include "game/entities/Player.h"
#include "game/entities/components/controllers/AimAssist.h"
#include "game/input/InputManager.h"

namespace Game::Entities::Components::Controllers {

ENGINE_REGISTER_TYPE(LocalPlayerController, APlayerController);

namespace {
// Shortens only what is longer than 1, so a half-pushed stick keeps its strength and zero is never
// divided: (1, 1) becomes about (0.71, 0.71), (0.3, 0) stays.
glm::vec2 UnitOrZero(glm::vec2 axis) {
  const float length = glm::length(axis);
  return length > 1.0f ? axis / length : axis;
}
// The assist of the device that aims: a finger or a pad's stick; the keyboard and the mouse get none.
AimAssist::Strength AssistFor(Engine::InputDevice device, const PlayOptions& options) {
  switch (device) {
    case Engine::InputDevice::Touch:
      return options.aimAssistTouch;
    case Engine::InputDevice::Controller:
      return options.aimAssistController;
    case Engine::InputDevice::None:
    case Engine::InputDevice::KeyboardMouse:
      break;
  }
  return AimAssist::Strength::Off;
}
}  // namespace

void LocalPlayerController::Awake() {
  APlayerController::Awake();
  horizontal_ = Engine::Input::FindAxis("Horizontal");
  vertical_ = Engine::Input::FindAxis("Vertical");
  aimHorizontal_ = Engine::Input::FindAxis("Horizontal2Android");
  aimVertical_ = Engine::Input::FindAxis("Vertical2Android");
}

void LocalPlayerController::Update() {
  const Player* fighter = player();
  if (!fighter) return;
  // Must precede the dead check, or the killing hit would return early without its rumble.
  RumbleWhenHurt(*fighter);
  if (fighter->isDead()) return;
  if (Input::InputManager::singleton()) {
    SetMoveAxis(Input::InputManager::moveAxis());
    SetShootAxis(Input::InputManager::shootAxis());
  } else {
    SetMoveAxis(UnitOrZero({Engine::Input::GetAxisRaw(horizontal_), Engine::Input::GetAxisRaw(vertical_)}));
    SetShootAxis(
        UnitOrZero({Engine::Input::GetAxisRaw(aimHorizontal_), Engine::Input::GetAxisRaw(aimVertical_)}));
  }
  SetShootAxis(AimAssist::ForFighter(*fighter, shootAxis(),
                                     AssistFor(Engine::Input::lastUsedDevice(), PlayOptions::Current())));
  UpdateShooting();
}

void LocalPlayerController::RumbleWhenHurt(const Player& fighter) {
  const std::int32_t health = fighter.health();
  const bool hurt = lastHealth_ && health < *lastHealth_;
  // Stored even with rumble switched off, so switching it on later does not compare against an old
  // value. The first call has nothing to compare and only records.
  lastHealth_ = health;
  if (!hurt || !PlayOptions::Current().rumble) return;
  if (health <= 0) {
    Engine::Input::Rumble(kDeathRumble.low, kDeathRumble.high, kDeathRumble.milliseconds);
  } else {
    Engine::Input::Rumble(kHitRumble.low, kHitRumble.high, kHitRumble.milliseconds);
  }
}

}  // namespace Game::Entities::Components::Controllers
