/*
 * ForFighter gathers target positions from the physics world and hands them to Assisted, which
 * does the choosing and turning on plain vectors and asks about walls only through a callback.
 * This split lets the rule run without a scene.
 */
#include "game/entities/components/controllers/AimAssist.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/entities/weapons/bullets/HitTarget.h"

namespace Game::Entities::Components::Controllers {

namespace {
// Signed angle in radians from `from` to `to`, counter-clockwise positive.
float SignedAngle(glm::vec2 from, glm::vec2 to) {
  // The cross and dot products carry the same length factor, so atan2 needs no unit vectors. From
  // (1, 0) to (0, 1) it gets (1, 0) and returns +90 degrees in radians.
  return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
}
glm::vec2 Rotated(glm::vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
struct Candidate {
  float distance;
  float angle;  // radians, signed
  glm::vec2 position;
};
}  // namespace

AimAssist::Tuning AimAssist::TuningFor(Strength strength) {
  switch (strength) {
    case Strength::Low:
      return {.coneHalfAngleDegrees = 10.0f, .pull = 0.4f};
    case Strength::Medium:
      return {.coneHalfAngleDegrees = 15.0f, .pull = 0.7f};
    case Strength::Off:
      break;
  }
  // Off yields the default tuning, whose zero pull makes Assisted return the aim early.
  return {};
}

glm::vec2 AimAssist::Assisted(glm::vec2 origin, glm::vec2 aim, std::span<const glm::vec2> targets,
                              float range, Strength strength, const LineOfSight& clear) {
  const Tuning tuning = TuningFor(strength);
  const float aimLength = glm::length(aim);
  // The length test also protects the division below from a zero aim.
  if (tuning.pull <= 0.0f || aimLength <= 0.0f) return aim;
  const glm::vec2 direction = aim / aimLength;
  const float cone = glm::radians(tuning.coneHalfAngleDegrees);
  std::vector<Candidate> inCone;
  for (const glm::vec2 target : targets) {
    const glm::vec2 way = target - origin;
    const float distance = glm::length(way);
    // A target exactly at the origin has no direction, and dividing by its distance would give
    // NaN.
    if (distance <= 0.0f || distance > range) continue;
    const float angle = SignedAngle(direction, way / distance);
    if (std::abs(angle) <= cone) inCone.push_back({distance, angle, target});
  }
  // Sorting first means sight is tested from the nearest target on, and the tests stop at the
  // first clear one.
  std::sort(inCone.begin(), inCone.end(), [](const Candidate& a, const Candidate& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return std::abs(a.angle) < std::abs(b.angle);
  });
  for (const Candidate& candidate : inCone) {
    // An empty callback counts as a clear view to every target.
    if (clear && !clear(origin, candidate.position)) continue;
    // With Medium, a target 10 degrees to the left turns the aim 7 degrees left, leaving 3.
    return glm::normalize(Rotated(direction, candidate.angle * tuning.pull));
  }
  return aim;
}

glm::vec2 AimAssist::ForFighter(const Player& shooter, glm::vec2 aim, Strength strength) {
  if (strength == Strength::Off || (aim.x == 0.0f && aim.y == 0.0f)) return aim;
  const GameConfig::GameSettings& game = GameManager::config().game;
  const Weapons::AWeapon* weapon = shooter.weapon();
  const float range = weapon ? weapon->range() : kDefaultRange;
  const glm::vec2 origin = shooter.position();
  std::vector<const ADamageable*> seen;
  std::vector<glm::vec2> targets;
  const Engine::LayerMask mask{game.whatIsPlayer.value | game.whatIsEnemy.value};
  Engine::ScratchVector<Engine::Collider2D*> inRange;
  // Assisted measures again, to the body's position, so a collider found here can still be dropped
  // as out of range.
  Engine::Physics2D::OverlapCircleAll(origin, range, *inRange, mask);
  for (Engine::Collider2D* collider : *inRange) {
    Engine::Rigidbody2D* body = collider->attachedRigidbody();
    if (!body) continue;
    const ADamageable* target = Bullets::HitTarget::DamageableOf(body->gameObject());
    if (!target || target == &shooter || target->isDead()) continue;
    // A target with several colliders can turn up several times but is listed once.
    if (std::find(seen.begin(), seen.end(), target) != seen.end()) continue;
    seen.push_back(target);
    targets.push_back(body->gameObject().transform().position());
  }
  // The division by distance relies on Assisted having already dropped targets at zero distance.
  const auto clear = [&game](glm::vec2 from, glm::vec2 to) {
    const glm::vec2 way = to - from;
    const float distance = glm::length(way);
    return !Engine::Physics2D::Raycast(from, way / distance, distance, game.whatIsWall,
                                       Engine::QueryTriggers::Ignore);
  };
  return Assisted(origin, aim, targets, range, strength, clear);
}

}  // namespace Game::Entities::Components::Controllers
