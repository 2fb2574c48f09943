#pragma once
// Game::Entities::Chest: a bank chest of the arena. Stand-in until the pickups work makes banking real:
// while the local fighter stands within m_radius, alive and carrying coins, one coin per physics step
// moves from its carried coins into its banked coins and into the chest, until the chest holds
// m_capacity; then it is full, raises onChestFull once and takes nothing until ResetChest empties it.
// It shows the closed chest, or the full one.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game::Entities {

class Chest : public Engine::Behaviour {
 public:
  std::int32_t m_capacity = 50;
  float m_radius = 1.2f;

  Engine::Event<Chest*> onChestFull;

  static void Describe(Engine::TypeBuilder<Chest>& type);

  void Awake() override;
  void FixedUpdate() override;

  [[nodiscard]] bool isFull() const { return coins_ >= m_capacity; }
  [[nodiscard]] std::int32_t coins() const { return coins_; }
  void ResetChest();

 private:
  void ShowState();

  std::int32_t coins_ = 0;
  Engine::Ref<Engine::SpriteRenderer> renderer_;
};

}  // namespace Game::Entities
