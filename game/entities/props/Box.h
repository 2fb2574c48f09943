#pragma once
// Game::Entities::Props::Box: a destructible crate of the arena. Its collider carries the tag "Box" and
// has no physics body. Hits wear it through three damage looks; at 0 health it breaks (loot dropped by
// loots.boxLootTable, collider and renderer off, onDeath raised) and comes back whole m_respawnDelay seconds
// later.
//
// Invariants: damage follows ADamageable: TakeDamages answers true only for the hit that broke it and does
// nothing to a broken box, so onDeath is raised once per break; pending fractional damage survives the
// break.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/entities/ADamageable.h"

namespace Engine {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace Engine
namespace Game::Audio {
class CustomAudioSource;
}

namespace Game::Entities::Props {

class Box : public ADamageable {
 public:
  enum class State : std::int32_t { FullHealth = 0, HalfHealth = 1, QuarterHealth = 2, Destroyed = 3 };

  Engine::Event<Box*> onDeath;

  // Scene data of the box.
  std::int32_t m_maxHealth = 9;
  Engine::Ref<Engine::Animator> m_animator;
  Engine::Ref<Engine::SpriteRenderer> m_renderer;
  Engine::Ref<Engine::Collider2D> m_collider;
  float m_respawnDelay = 10.0f;
  Engine::Ref<Audio::CustomAudioSource> m_hitAudioSource;
  Engine::Ref<Audio::CustomAudioSource> m_breakAudioSource;

  static void Describe(Engine::TypeBuilder<Box>& type);

  void Awake() override;
  void Update() override;

  void CreditKillTo(Player& killer) const override;
  [[nodiscard]] Engine::Subscription SubscribeDeath(std::function<void()> handler) override;
  [[nodiscard]] bool yieldsStolenHealth() const override { return false; }
  void Respawn();

  [[nodiscard]] std::int32_t health() const override { return health_; }
  [[nodiscard]] State currentState() const { return state_; }
  void setCurrentState(State state);

 protected:
  bool ApplyHit(std::int32_t damages) override;
  bool ApplyStep(std::int32_t points) override;

 private:
  void Break();
  void Hit();

  std::int32_t health_ = 0;
  State state_ = State::FullHealth;
  double deadTime_ = 0.0;
};

}  // namespace Game::Entities::Props
