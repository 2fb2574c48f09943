#pragma once
// Real bugs for the benchmarks of the "Normal" match: the scene's spawners and the bugs they released are
// removed, so the benchmark alone sets the count, and bugs of the three kinds (in turn, from the configured
// templates) are placed on waypoints, flies and spiders heading for theirs. They have endless health, so
// the count holds while the fighters shoot them.
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/entities/enemies/AEnemy.h"
#include "game/entities/enemies/AEnemySpawner.h"
#include "game/entities/enemies/Fly.h"
#include "game/entities/enemies/Spider.h"
#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavNode.h"

namespace Bench {

class ArenaBugs {
 public:
  static constexpr std::int32_t kEndlessHealth = 1'000'000'000;

  explicit ArenaBugs(std::uint32_t seed) : random_(seed) {}

  // Every spawner and every bug of the arena go at the end of this frame.
  static void RemoveSpawnersAndBugs() {
    using namespace Game::Entities::Enemies;
    for (AEnemySpawner* spawner : Engine::World::Get().FindObjectsOfType<AEnemySpawner>())
      Engine::Destroy(&spawner->gameObject());
    for (AEnemy* bug : Engine::World::Get().FindObjectsOfType<AEnemy>()) Engine::Destroy(&bug->gameObject());
  }

  // Adds or removes placed bugs until `count` are in the arena.
  void Resize(std::size_t count) {
    while (bugs_.size() < count) Add();
    while (bugs_.size() > count) {
      if (bugs_.back()) Engine::Destroy(&bugs_.back()->gameObject());
      bugs_.pop_back();
    }
  }

  [[nodiscard]] std::size_t size() const { return bugs_.size(); }

 private:
  void Add() {
    using namespace Game::Entities::Enemies;
    const Game::GameConfig::EnemyConfig& enemies = Game::GameManager::config().enemies;
    const Game::GameConfig::BugConfig* kinds[] = {&enemies.fly, &enemies.spider, &enemies.wasp};
    const auto& nodes = Game::Pathfinding::Nav::nodes();
    std::uniform_int_distribution<std::size_t> pick(0, nodes.size() - 1);
    std::uniform_real_distribution<float> jitter(-0.5f, 0.5f);
    Game::Pathfinding::NavNode* node = nodes[pick(random_)].get();
    const glm::vec2 place = node->position() + glm::vec2(jitter(random_), jitter(random_));
    Engine::GameObject* object = Engine::Instantiate(kinds[bugs_.size() % 3]->prefab, nullptr, place);
    auto* bug = object->GetComponent<AEnemy>();
    bug->m_maxHealth = kEndlessHealth;
    bug->Awake();  // takes the health set here, as a template's value would be
    if (auto* fly = dynamic_cast<Fly*>(bug)) fly->setDestinationNode(node);
    if (auto* spider = dynamic_cast<Spider*>(bug)) spider->setDestinationNode(node);
    bugs_.emplace_back(bug);
  }

  std::mt19937 random_;
  std::vector<Engine::Ref<Game::Entities::Enemies::AEnemy>> bugs_;
};

}  // namespace Bench
