#pragma once
// Game::Entities::Enemies::AEnemy: the base of every bug. Projectiles and damage areas wear its health
// down through TakeDamages (ADamageable); the bug kinds add their movement.
//
// Invariants: nothing happens to a bug already at 0 health, so onDeath is raised once, before the object
// is destroyed (at the end of the frame). The killer's reward is not given here: the damage dealer whose
// call answered true credits its owner with rewardScore through CreditKillTo.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/AssetDatabase.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"
#include "game/entities/ADamageable.h"

namespace Engine {
class Animator;
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Game::Entities {
class Player;
}

namespace Game::Entities::Enemies {

class AEnemy : public ADamageable {
 public:
  enum class Type : std::int32_t { Fly = 0, Spider = 1, Wasp = 2 };

  Engine::Event<AEnemy*> onDeath;

  // Scene data of the bug template.
  std::int32_t m_maxHealth = 10;
  std::int32_t m_damages = 1;
  Engine::AssetRef<Engine::Template> m_dieEffect;

  static void Describe(Engine::TypeBuilder<AEnemy>& type);

  void Awake() override;
  void Start() override;

  void CreditKillTo(Player& killer) const override;
  [[nodiscard]] Engine::Subscription SubscribeDeath(std::function<void()> handler) override;
  // Dies at once (the tutorial's "ForceKillAEnnemy" broadcast).
  void ForceKillAEnnemy() {
    if (!isDead()) Die();
  }

  [[nodiscard]] std::int32_t health() const override { return health_; }
  [[nodiscard]] Type type() const { return type_; }
  [[nodiscard]] std::int32_t rewardScore() const;
  [[nodiscard]] float damagePerTick() const { return damagePerTick_; }
  [[nodiscard]] Engine::Rigidbody2D* rigidbody() const;
  [[nodiscard]] Engine::Animator* animator() const;

 protected:
  explicit AEnemy(Type type) : type_(type) {}
  bool ApplyHit(std::int32_t damages) override;
  bool ApplyStep(std::int32_t points) override;
  virtual void Die();

  // The fighter on a collider tagged "Player" (the one on its body), or none.
  [[nodiscard]] static Player* FighterOf(const Engine::Collider2D& collider);
  // The nearest fighter within `range` seen from the bug, the line of sight blocked by
  // `blockers`; ties keep the first found.
  [[nodiscard]] Player* FindNearestVisibleFighter(float range, Engine::LayerMask blockers) const;
  // The unit vector from `from` to `to`; `previous` when they coincide (no direction to take).
  [[nodiscard]] static glm::vec2 DirectionOr(glm::vec2 from, glm::vec2 to, glm::vec2 previous);
  // One physics step of contact with `fighter`.
  void HurtForOneStep(Player& fighter) const;

 private:
  void TriggerHit();

  Type type_;
  std::int32_t health_ = 0;
  float damagePerTick_ = 1.0f;
  Engine::Ref<Engine::Rigidbody2D> rigidbody_;
  Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Game::Entities::Enemies

template <>
struct Engine::EnumNames<Game::Entities::Enemies::AEnemy::Type> {
  using E = Game::Entities::Enemies::AEnemy::Type;
  static constexpr EnumEntry<E> entries[] = {{E::Fly, "Fly"}, {E::Spider, "Spider"}, {E::Wasp, "Wasp"}};
};
