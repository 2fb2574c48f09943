#pragma once
// Game::Entities::Props::Chest: a bank chest of the arena. The local fighter standing in its trigger
// (tagged "Chest") deposits one carried coin per physics step through AddCoins; the coins become banked
// coins. It holds m_maxCoins (game.chestCapacityPerLevel at the chest-capacity upgrade level, set on its
// first frame); when full it raises onChestFull once and takes nothing until ResetChest empties it.
//
// Looks: full, open by fill state (0 … 3) while someone deposits, closed otherwise; the gauge's parent is
// scaled horizontally by the fill ratio. A chest of capacity 0 counts as full and shows full.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine
namespace Game::Pathfinding {
class NavNode;
}

namespace Game::Entities::Props {

class Chest : public Engine::Behaviour {
 public:
  static constexpr std::int32_t kFullState = 4;

  Engine::Event<Chest*> onChestFull;

  // Scene data of the chest template (and of the map: m_destinationNode).
  Engine::Ref<Engine::Animator> m_animator;
  Engine::Ref<Engine::SpriteRenderer> m_renderer;
  Engine::Ref<Pathfinding::NavNode> m_destinationNode;
  Engine::AssetRef<Engine::Sprite> m_fullSprite;
  Engine::AssetRef<Engine::Sprite> m_closedSprite;
  std::vector<Engine::AssetRef<Engine::Sprite>> m_stateSprites;
  Engine::Ref<Engine::SpriteRenderer> m_valueGauge;
  Engine::Color m_gaugeNormalColor{1.0f, 0.85f, 0.2f, 1.0f};
  Engine::Color m_gaugeFullColor{0.3f, 0.9f, 0.35f, 1.0f};

  static void Describe(Engine::TypeBuilder<Chest>& type);

  void Start() override;
  void OnTriggerExit2D(Engine::Collider2D& other) override;

  // Takes one coin out of `coins` (the depositor's carried coins) and answers what the depositor keeps; a
  // full chest takes nothing; a call with 0 closes the chest.
  std::int32_t AddCoins(std::int32_t coins);
  void ResetChest();

  [[nodiscard]] std::int32_t coins() const { return m_coins; }
  void setCoins(std::int32_t value);
  [[nodiscard]] std::int32_t maxCoins() const { return m_maxCoins; }
  [[nodiscard]] std::int32_t state() const { return m_state; }
  [[nodiscard]] bool full() const { return m_coins == m_maxCoins; }
  [[nodiscard]] bool open() const { return m_open; }
  [[nodiscard]] Pathfinding::NavNode* destinationNode() const;

 private:
  void SetState(std::int32_t value);
  void RefreshLook();

  std::int32_t m_state = 0;
  std::int32_t m_coins = 0;
  std::int32_t m_maxCoins = 150;
  bool m_open = false;
};

}  // namespace Game::Entities::Props
