/*
 * Both axes stay in force until they are overwritten, so whoever steers must set a zero axis to
 * stop the fighter.
 */
#include "game/entities/components/controllers/APlayerController.h"

#include "game/entities/Player.h"

namespace Game::Entities::Components::Controllers {

ENGINE_REGISTER_TYPE(APlayerController, Engine::Behaviour);

namespace {
// The comparison is exact: there is no dead zone, and an axis of 0.001 still counts as input.
bool IsZero(glm::vec2 axis) {
  return axis.x == 0.0f && axis.y == 0.0f;
}
}  // namespace

void APlayerController::Awake() {
  player_ = GetComponent<Player>();
}

void APlayerController::FixedUpdate() {
  Player* fighter = player_.get();
  if (!fighter) return;
  if (!IsZero(moveAxis_)) {
    fighter->Move(moveAxis_);
  } else if (fighter->isMoving()) {
    fighter->ReleaseMove();
  }
}

void APlayerController::Update() {
  UpdateShooting();
}

// A subclass that overrides Update must call this itself, or its shoot axis never reaches the
// fighter.
void APlayerController::UpdateShooting() {
  Player* fighter = player_.get();
  if (!fighter) return;
  if (!IsZero(shootAxis_)) {
    fighter->Shoot(shootAxis_);
  } else if (fighter->isShooting()) {
    fighter->ReleaseShoot();
  }
}

}  // namespace Game::Entities::Components::Controllers
