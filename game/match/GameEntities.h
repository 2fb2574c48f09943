#pragma once
// Game::GameEntities: the registry of one match scene, with one container object per kind of entity. Every
// fighter, bug, pickup, projectile, damage area and effect files itself under its container on its first
// frame, keeping its world position. The first registry created is `singleton`; a second one destroys
// itself at creation. Without a registry (or with a container unset) an entity stays where it is.
// Pickups are also listed, from their first frame until they are destroyed, for whoever looks for them.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"

namespace Game::Entities {
class Player;
}
namespace Game::Entities::Enemies {
class AEnemy;
}
namespace Game::Entities::Collectibles {
class ACollectible;
}
namespace Game::Misc {
class Effect;
}

namespace Game {

class GameEntities : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> m_players;
  Engine::Ref<Engine::GameObject> m_collectibles;
  Engine::Ref<Engine::GameObject> m_enemies;
  Engine::Ref<Engine::GameObject> m_bullets;
  Engine::Ref<Engine::GameObject> m_effects;

  static void Describe(Engine::TypeBuilder<GameEntities>& type);

  void Awake() override;
  void OnDestroy() override;

  [[nodiscard]] static GameEntities* singleton() { return singleton_.get(); }

  static void Add(Entities::Player& player);
  static void Add(Misc::Effect& effect);
  static void Add(Entities::Enemies::AEnemy& enemy);
  static void Add(Entities::Collectibles::ACollectible& collectible);
  // Takes a pickup off the list (its destruction); its object goes with it.
  static void Remove(Entities::Collectibles::ACollectible& collectible);
  // The pickups on the floor, in the order they were filed; empty without a registry.
  [[nodiscard]] static std::vector<Entities::Collectibles::ACollectible*> collectibleItems();
  // Places a new copy of an effect template under the effects container (effects without an Effect
  // behaviour of their own, such as the kill labels' stand-ins).
  static Engine::GameObject* AddEffect(const Engine::AssetRef<Engine::Template>& effect, glm::vec2 position);

  // The containers, or none without a registry. `enemies` is the one messages to every bug go to.
  [[nodiscard]] static Engine::GameObject* players();
  [[nodiscard]] static Engine::GameObject* collectibles();
  [[nodiscard]] static Engine::GameObject* enemies();
  [[nodiscard]] static Engine::GameObject* bullets();
  [[nodiscard]] static Engine::GameObject* effects();

 private:
  static void FileUnder(Engine::GameObject* container, Engine::GameObject& entity);
  static inline Engine::Ref<GameEntities> singleton_;
  std::vector<Engine::Ref<Entities::Collectibles::ACollectible>> collectibleItems_;
};

}  // namespace Game
